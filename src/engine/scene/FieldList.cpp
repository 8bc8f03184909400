/*
 * Turns parsed values into C++ fields. FieldList::Read looks up each member of an object and calls
 * the reader stored with its entry, which leads to the ReadField overload for the field's type;
 * records and vectors go through the same overloads again. A value of the wrong shape ends in
 * FieldValue::Fail, which throws, so the code after a check can rely on it, while fields that were
 * read earlier keep their new values.
 */
#include "engine/scene/FieldList.h"

#include "engine/base/Lists.h"
#include "engine/base/TypeName.h"

#include <fmt/format.h>

#include <charconv>

namespace {

template <std::size_t Count>
std::array<float, Count> ReadNumbers(const FieldValue& value)
{
    if (value.Count() != Count)
        value.Fail(fmt::format("expected {} numbers", Count));
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = value[i].AsFloat();
    return numbers;
}

Color ReadHexColor(const FieldValue& value)
{
    // The short form gets full alpha, so that one parse serves both: "#ff8000" becomes "#ff8000ff"
    // and gives 255, 128, 0, 255. The parse has to stop exactly at the end, which refuses a
    // character that is not a hex digit.
    const std::string text = value.AsText().size() == 7 ? value.AsText() + "ff" : value.AsText();
    const char* end = text.data() + text.size();
    std::uint32_t rgba = 0;
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        value.Fail("expected #rrggbb or #rrggbbaa");
    return Color::FromBytes(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255);
}

bool BindOn(const Node& node, std::string_view name, BoundAction& action)
{
    for (const auto& component : node.Components()) {
        // The list is built anew for each component, and the first one that offers the name wins.
        // The operation is copied, since the list is gone after this turn of the loop.
        FieldList fields;
        component->ListFields(fields);
        if (const auto* operation = fields.FindAction(name)) {
            action = {component.get(), *operation};
            return true;
        }
    }
    return false;
}

} // namespace

const FieldList::Entry* FieldList::FindEntry(std::string_view name) const
{
    // Searched backwards because an override lists its base's fields first: when both use a name,
    // the later entry is the derived class's.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry)
        if (entry->Name == name)
            return &*entry;
    return nullptr;
}

const std::function<void()>* FieldList::FindAction(std::string_view name) const
{
    const Action* action = FindIf(_actions, [&](const Action& offered) { return offered.Name == name; });
    return action ? &action->Operation : nullptr;
}

void FieldList::Read(const FieldValue& object) const
{
    object.ForEachMember([this](const std::string& name, const FieldValue& value) {
        const Entry* entry = FindEntry(name);
        if (!entry)
            value.Fail("there is no such field");
        entry->Read(value, entry->Field);
    });
}

void ReadField(const FieldValue& value, bool& field)
{
    field = value.AsBool();
}

void ReadField(const FieldValue& value, int& field)
{
    field = value.AsInt();
}

void ReadField(const FieldValue& value, float& field)
{
    field = value.AsFloat();
}

void ReadField(const FieldValue& value, std::string& field)
{
    // Null clears the text, where AsText alone would throw.
    field = value.IsNull() ? std::string() : value.AsText();
}

void ReadField(const FieldValue& value, Vec2& field)
{
    if (value.IsNumber()) {
        field = Vec2(value.AsFloat());
        return;
    }
    const auto [x, y] = ReadNumbers<2>(value);
    field = {x, y};
}

void ReadField(const FieldValue& value, Vec4& field)
{
    const auto [x, y, z, w] = ReadNumbers<4>(value);
    field = {x, y, z, w};
}

void ReadField(const FieldValue& value, Rectangle& field)
{
    const auto [x, y, width, height] = ReadNumbers<4>(value);
    field = {x, y, width, height};
}

void ReadField(const FieldValue& value, Color& field)
{
    if (value.IsText()) {
        field = ReadHexColor(value);
        return;
    }
    const auto [r, g, b, a] = ReadNumbers<4>(value);
    field = {r, g, b, a};
}

void ReadField(const FieldValue& value, BoundAction& field)
{
    const std::string_view text = value.AsText();
    // Split at the last colon. With a path only the named node is tried, and a failure there does
    // not go on to its parents.
    if (const std::size_t colon = text.rfind(':'); colon != text.npos) {
        const Node* node = value.Owner().Find(text.substr(0, colon));
        if (node && BindOn(*node, text.substr(colon + 1), field))
            return;
    } else {
        for (const Node* node = &value.Owner(); node; node = node->Parent())
            if (BindOn(*node, text, field))
                return;
    }
    value.Fail(fmt::format("there is no action '{}'", text));
}

int ReadChoice(const FieldValue& value, std::initializer_list<std::string_view> names)
{
    // The match is exact, and the result follows the order of the names: among "Left" and "Right",
    // "Right" gives 1.
    const int index = IndexOf(names, value.AsText());
    if (index < 0)
        value.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return index;
}

void FailMissing(const FieldValue& value, const std::type_info& type)
{
    value.Fail(fmt::format("there is no {} '{}'", TypeName(type), value.AsText()));
}
