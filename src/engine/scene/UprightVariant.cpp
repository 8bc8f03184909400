/*
 * Gives a node a second look for a screen that is taller than wide. The constructor draws both
 * looks from the node's JSON, and FollowScreen swaps them once the screen has turned. Applying a
 * look writes placement and fields through the same readers as a template, so each look must hold
 * whatever the other one changes, or the swap could not be undone.
 */
#include "engine/scene/UprightVariant.h"

#include "engine/platform/Screen.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/TemplateDocument.h"

namespace {

bool IsPlacementKey(const std::string& key)
{
    return key != "name" && key != "from" && key != "components" && key != "children" && key != "active" &&
           key != "upright";
}

void ResetPlacement(Node& node)
{
    node.SetPivot(Vec2(0.5f));
    node.SetAnchor(Vec2(0.5f));
    node.SetPosition(Vec2(0));
    node.SetSizeDelta(Vec2(100));
    node.SetScale(1);
    node.SetRotation(0);
}

} // namespace

// The node comes as an argument, since the component is not attached to it until after
// construction.
UprightVariant::UprightVariant(const Json& node, std::string place, Node& built) : _place(std::move(place))
{
    const Json& upright = node.at("upright");
    const FieldValue whole(node, _place, &built);
    const FieldValue source = whole.Member("upright");
    if (!upright.is_object())
        source.Fail("the upright look is an object of placement and components");
    for (const auto& [key, value] : node.items())
        if (IsPlacementKey(key))
            _wide.Placement[key] = value;
    // The upright look starts as a copy of the wide one: with a wide position of (0, 10) and only
    // a size given for upright, the position stays (0, 10).
    _upright.Placement = _wide.Placement;
    for (const auto& [key, value] : upright.items()) {
        if (key == "components")
            continue;
        if (!IsPlacementKey(key))
            source.Member(key).Fail("an upright look changes only placement and fields");
        _upright.Placement[key] = value;
        _movesNode = true;
    }

    if (upright.contains("components")) {
        static const Json none = Json::object();
        const Json& components = node.contains("components") ? node["components"] : none;
        const FieldValue changed = source.Member("components");
        for (const auto& [type, fields] : upright["components"].items()) {
            const FieldValue changes = changed.Member(type);
            const auto found = components.find(type);
            if (found == components.end())
                changes.Fail("the node has no such component");
            Json own = Json::object();
            for (const auto& [field, value] : fields.items()) {
                if (!found->contains(field))
                    changes.Member(field).Fail("the node's own look must give this field too");
                own[field] = (*found)[field];
            }
            // The ordered object keeps the order in which the components were attached, so its
            // third member is the component at index 2.
            const Ref<Component> component(*built.Components()[std::distance(components.begin(), found)]);
            _wide.Fields.emplace_back(component, std::move(own));
            _upright.Fields.emplace_back(component, fields);
        }
    }
    // On a wide screen both looks are applied in turn, so that a mistake in the upright one shows
    // at once and not when the screen turns.
    Apply(built, true);
    if (!IsScreenUpright())
        Apply(built, false);
}

bool UprightVariant::IsScreenUpright()
{
    // A square screen counts as wide.
    return Screen::Width() < Screen::Height();
}

// A node that was hidden while the screen turned catches up when it shows.
void UprightVariant::FollowScreen()
{
    if (IsScreenUpright() == _isUpright)
        return;
    Apply(GetNode(), !_isUpright);
    // A node left where it was keeps its resting transform; taking it now would take a bob or a pulse with it.
    if (!_movesNode)
        return;
    for (const auto& component : GetNode().Components())
        if (component.get() != this && component->IsActiveAndEnabled())
            component->OnPlaced();
}

void UprightVariant::Apply(Node& node, bool upright)
{
    _isUpright = upright;
    const Look& look = upright ? _upright : _wide;
    // A node that keeps its place may be one that code moves.
    if (_movesNode) {
        // A look holds only the properties that the file gives. Without the reset, a rotation that
        // only the upright look has would stay after turning back.
        ResetPlacement(node);
        TemplateDocument::ReadPlacement(FieldValue(look.Placement, _place, &node), node);
    }
    for (const auto& [component, fields] : look.Fields) {
        FieldList list;
        component->ListFields(list);
        list.Read(FieldValue(fields, _place, &node));
    }
}
