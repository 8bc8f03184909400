#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>

// A hose or rope on a stage: short straight pieces laid along a cubic Bézier curve. It lives as long as the stage.
class Hose {
public:
    // Its start, the two points that bend it, and its end.
    using Curve = std::array<Vec2, 4>;

    void Build(Node& stage, Color color, float width);
    // Does nothing while the curve stays where it is.
    void Lay(const Curve& curve);
    Node& Rect() const { return *_root; }

private:
    static constexpr int HoseSegments = 20;

    bool LiesAlong(const Curve& curve) const;

    Ref<Node> _root;
    float _width = 0;
    std::optional<Curve> _laid;
};
