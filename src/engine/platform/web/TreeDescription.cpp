/*
 * Walks the node tree from the root and writes it as compact JSON. Describe calls itself for
 * active children, so an inactive node hides everything below it.
 */
#include "engine/platform/web/TreeDescription.h"

#include "engine/base/TypeName.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

using Json = nlohmann::json;

bool IsPressable(const Node& node)
{
    // The hit test must find this very node at its centre, so one that is covered there by another
    // does not count.
    const Control* control = node.TryGet<Control>();
    return (!control || control->IsInteractable()) && HitTest::PressTargetAt(node.WorldCenter()) == &node;
}

Json Describe(const Node& node)
{
    const Vec2 screen = World::Root().Size();
    const Vec2 middle = node.WorldCenter() / screen;
    const std::array<Vec2, 4> corners = node.WorldCorners();
    // Starts as a point at one corner and grows over the others, so a rotated node gets the
    // upright box around it.
    Rectangle box = Rectangle::FromCorners(corners[0], corners[0]);
    for (const Vec2& corner : corners)
        box = box.Including(corner);
    Json json{{"name", node.Name()},
              {"x", middle.x},
              {"y", 1 - middle.y},
              {"width", box.width / screen.x},
              {"height", box.height / screen.y},
              {"types", Json::array()},
              {"children", Json::array()},
              {"pressable", IsPressable(node)}};
    for (const auto& each : node.Components()) {
        // Through a reference typeid gives the component's actual class, not the base.
        const Component& component = *each;
        json["types"].push_back(TypeName(typeid(component)));
    }
    if (const Image* image = node.TryGet<Image>(); image && image->GetSprite())
        json["picture"] = image->GetSprite()->Name();
    if (const Text* text = node.TryGet<Text>())
        json["text"] = text->GetText();
    for (const auto& child : node.Children())
        if (child->IsActive())
            json["children"].push_back(Describe(*child));
    return json;
}

} // namespace

std::string DescribeTree()
{
    // Invalid UTF-8 in a name or text is replaced, where dump would otherwise throw.
    return Describe(World::Root()).dump(-1, ' ', false, Json::error_handler_t::replace);
}
