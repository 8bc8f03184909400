#pragma once

#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// A template node's other look for a screen that is taller than wide. The template gives it under "upright": the
// placement and the component fields that differ there. This swaps between that and the node's own values whenever
// the screen turns, before anything of the frame has run.
class UprightVariant final : public Component {
public:
    using Json = nlohmann::ordered_json;

    // `node` is the template's node, with the bases that it is made from merged in; its components are already wired,
    // in the order that the template lists them. Checks the variant by applying it, and leaves the node as the screen
    // is.
    UprightVariant(const Json& node, std::string place, Node& built);

    static bool IsScreenUpright();

private:
    struct Look {
        Json Placement = Json::object();
        std::vector<std::pair<Ref<Component>, Json>> Fields;
    };

    void OnEnable() override { FollowScreen(); }
    void Update() override { FollowScreen(); }
    void FollowScreen();
    void Apply(Node& node, bool upright);

    std::string _place;
    Look _wide;
    Look _upright;
    bool _movesNode = false;
    bool _isUpright = false;
};
