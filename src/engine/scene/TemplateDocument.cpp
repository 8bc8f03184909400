/*
 * Turns the text of a template into a tree of nodes. The constructor expands each "from" by
 * merging the node's own properties over its base, so that Build sees JSON without bases. Build
 * goes over it twice: BuildNode makes the nodes and attaches their components, then WireNode fills
 * in the fields. The second pass finds nodes and components by position, so both must follow the
 * JSON in the same order.
 */
#include "engine/scene/TemplateDocument.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/UprightVariant.h"
#include "engine/storage/Resources.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

constexpr int MaxDepth = 64;

void MergeNode(Json& base, const Json& changes);

void MergeChildren(Json& children, const Json& changes)
{
    // Only inherited children are matched, so two new ones of the same name are both added. A base
    // with A and B, changed by B and C, gives A, the merged B and C.
    const std::ptrdiff_t inherited = children.size();
    for (const Json& change : changes) {
        // Worked out anew on every round, since push_back may move the entries.
        const auto end = children.begin() + inherited;
        const auto namesake = std::find_if(children.begin(), end,
                                           [&](const Json& child) { return child.at("name") == change.at("name"); });
        if (namesake == end)
            children.push_back(change);
        else
            MergeNode(*namesake, change);
    }
}

// Children and components merge entry by entry, while other values replace those of the base. In
// the merge patch a null removes a component or a field, and a list is replaced whole.
void MergeNode(Json& base, const Json& changes)
{
    for (const auto& [key, value] : changes.items()) {
        if (key == "children" && base.contains(key))
            MergeChildren(base[key], value);
        else if (key == "components" && base.contains(key))
            base[key].merge_patch(value);
        else if (key != "from")
            base[key] = value;
    }
}

void ExpandBases(Json& node, const std::string& file, int depth)
{
    // Depth counts both children and bases. Levels 0 to 64 pass; a template that leads back to
    // itself would otherwise recurse without end.
    if (depth > MaxDepth)
        throw ContentError(file + ": the template is made from itself");
    if (node.contains("children"))
        for (Json& child : node["children"])
            ExpandBases(child, file, depth + 1);
    if (!node.contains("from"))
        return;

    const std::string baseFile = TemplateDocument::FileOf(node["from"].get<std::string>());
    const auto bytes = Resources::Read(baseFile);
    if (!bytes)
        throw ContentError(file + ": there is no template " + node["from"].dump());
    Json base = FieldValue::Parse(AsText(*bytes), baseFile);
    // The base is completed before the node is merged over it, since the node's changes may also
    // concern children that come from the base's own base.
    ExpandBases(base, baseFile, depth + 1);
    MergeNode(base, node);
    node = std::move(base);
}

template <class T>
T Read(const FieldValue& value)
{
    T result{};
    ReadField(value, result);
    return result;
}

void ReadAnchors(const FieldValue& value, Node& node)
{
    if (value.IsText()) {
        ReadChoice(value, {"stretch"});
        node.Stretch();
    } else if (value.Count() == 2) {
        node.SetAnchor(Read<Vec2>(value));
    } else {
        // Four numbers are two corners. Without a size or insets the node fills exactly the span
        // between them, since the delta becomes 0.
        const auto anchors = Read<Vec4>(value);
        node.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
        node.SetSizeDelta({0, 0});
    }
}

const Json& ChildrenOf(const Json& node)
{
    static const Json none = Json::array();
    return node.contains("children") ? node["children"] : none;
}

void BuildNode(const Json& json, const std::string& file, Node& node)
{
    const FieldValue source(json, file, &node);
    node.SetName(source.Member("name").AsText());
    TemplateDocument::ReadPlacement(source, node);
    if (source.Has("components"))
        source.Member("components").ForEachMember([&](const std::string& type, const FieldValue& fields) {
            auto component = ComponentRegistry::Create(type);
            if (!component)
                fields.Fail("there is no such component");
            node.Attach(std::move(component));
        });
    for (const Json& child : ChildrenOf(json))
        BuildNode(child, file, node.CreateChild("?"));
}

// Fields are read once every node exists, since they may name any of them.
void WireNode(const Json& json, const std::string& file, Node& node)
{
    const FieldValue source(json, file, &node);
    // Counts along with the members, as BuildNode attached one component for each in this order.
    std::size_t next = 0;
    if (source.Has("components"))
        source.Member("components").ForEachMember([&](const std::string&, const FieldValue& values) {
            Component& component = *node.Components()[next++];
            bool enabled = true;
            FieldList fields;
            fields.Add("enabled", enabled);
            component.ListFields(fields);
            fields.Read(values);
            component.SetEnabled(enabled);
        });
    // Added after the loop, so that the positions of the components still match the JSON there;
    // its constructor counts on that too.
    if (json.contains("upright"))
        node.Add<UprightVariant>(json, file, node);
    int index = 0;
    for (const Json& child : ChildrenOf(json))
        WireNode(child, file, node.Child(index++));
}

} // namespace

void TemplateDocument::ReadPlacement(const FieldValue& source, Node& node)
{
    // Pivot and anchors go first, whatever their order in the file: insets work out the position
    // from the pivot, and a pair of anchors resets the size delta, which would wipe out a size
    // read before.
    if (source.Has("pivot"))
        node.SetPivot(Read<Vec2>(source.Member("pivot")));
    if (source.Has("anchors"))
        ReadAnchors(source.Member("anchors"), node);
    source.ForEachMember([&](const std::string& key, const FieldValue& value) {
        if (key == "position") {
            node.SetPosition(Read<Vec2>(value));
        } else if (key == "size") {
            node.SetSizeDelta(Read<Vec2>(value));
        } else if (key == "insets") {
            // Left, bottom, right and top: 10, 20, 30, 40 become the offsets (10, 20) and (-30,
            // -40).
            const auto insets = Read<Vec4>(value);
            node.SetOffsets({insets.x, insets.y}, {-insets.z, -insets.w});
        } else if (key == "scale") {
            node.SetScale(Read<Vec2>(value));
        } else if (key == "rotation") {
            node.SetRotation(value.AsFloat());
        } else if (key == "active") {
            node.SetActive(value.AsBool());
        } else if (key != "name" && key != "pivot" && key != "anchors" && key != "components" && key != "children" &&
                   key != "upright") {
            value.Fail("a node has no such property");
        }
    });
}

TemplateDocument::TemplateDocument(const std::string& path, std::string_view text) : _file(FileOf(path))
{
    Json root = FieldValue::Parse(text, _file);
    try {
        ExpandBases(root, _file, 0);
    } catch (const Json::exception& error) {
        throw ContentError(_file + ": " + error.what());
    }
    _root = std::make_shared<const Json>(std::move(root));
}

std::unique_ptr<Node> TemplateDocument::Build() const
{
    auto root = std::make_unique<Node>("?");
    BuildNode(*_root, _file, *root);
    WireNode(*_root, _file, *root);
    return root;
}
