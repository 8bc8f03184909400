/*
 * Wraps a JSON value together with the way back to its root, so that a wrong kind, range or name
 * throws a ContentError that tells where it stands. Indexing and member access hand out children
 * that share the owner and point to their parent, so a child must not outlive its parent or the
 * document. The typed readers check first and convert afterwards.
 */
#include "engine/scene/FieldValue.h"

#include "engine/scene/Node.h"
#include "engine/storage/Resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

FieldValue::FieldValue(const nlohmann::ordered_json& json, std::string_view place, Node* owner)
    : _json(&json), _key(place), _owner(owner)
{}

FieldValue::FieldValue(const nlohmann::ordered_json& json, const FieldValue& parent, std::string_view key,
                       std::size_t index)
    : _json(&json), _parent(&parent), _key(key), _index(index), _owner(parent._owner)
{}

void FieldValue::ReadFile(const std::string& path, const std::function<void(const FieldValue&)>& read)
{
    const auto bytes = Resources::Read(path);
    if (!bytes)
        throw ContentError(path + ": the file is missing");
    const nlohmann::ordered_json json = Parse(::AsText(*bytes), path);
    // The document lives only until the callback returns, so the callback must keep no FieldValue.
    // These values have no owner, and asking one for a node fails.
    read(FieldValue(json, path));
}

nlohmann::ordered_json FieldValue::Parse(std::string_view text, std::string_view place)
{
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

bool FieldValue::IsNull() const
{
    return _json->is_null();
}

bool FieldValue::IsNumber() const
{
    return _json->is_number();
}

bool FieldValue::IsText() const
{
    return _json->is_string();
}

bool FieldValue::IsList() const
{
    return _json->is_array();
}

bool FieldValue::AsBool() const
{
    Expect(_json->is_boolean(), "true or false");
    return _json->get<bool>();
}

int FieldValue::AsInt() const
{
    // The number must be written as an integer, so 2.0 is refused, and it must lie within
    // 2147483647 of zero. It is measured as a double because get<int> would narrow a larger one
    // without an error.
    Expect(_json->is_number_integer() && std::abs(_json->get<double>()) <= std::numeric_limits<int>::max(),
           "a whole number");
    return _json->get<int>();
}

float FieldValue::AsFloat() const
{
    // The kind is tested first, since get<double> on a text would throw the JSON library's own
    // exception, without the place.
    Expect(IsNumber() && std::abs(_json->get<double>()) <= std::numeric_limits<float>::max(), "a number");
    return _json->get<float>();
}

const std::string& FieldValue::AsText() const
{
    Expect(IsText(), "a text");
    return _json->get_ref<const std::string&>();
}

Node& FieldValue::AsNode() const
{
    Node* node = Owner().Find(AsText());
    if (!node)
        Fail(fmt::format("there is no node '{}'", AsText()));
    return *node;
}

std::size_t FieldValue::Count() const
{
    Expect(IsList(), "a list");
    return _json->size();
}

FieldValue FieldValue::operator[](std::size_t index) const
{
    Expect(index < Count(), "a longer list");
    // The empty key marks a list item, which Place then shows by its index.
    return {(*_json)[index], *this, {}, index};
}

bool FieldValue::Has(std::string_view key) const
{
    // False, not an error, for a value that is not an object.
    return _json->contains(std::string(key));
}

FieldValue FieldValue::Member(std::string_view key) const
{
    const auto found = _json->find(std::string(key));
    if (found == _json->end())
        Fail(fmt::format("'{}' is missing", key));
    // The key is taken from the document, not from the argument, which may be gone sooner.
    return {*found, *this, found.key(), 0};
}

void FieldValue::ForEachMember(const std::function<void(const std::string&, const FieldValue&)>& visit) const
{
    Expect(_json->is_object(), "an object");
    for (auto member = _json->begin(); member != _json->end(); ++member)
        visit(member.key(), FieldValue(*member, *this, member.key(), 0));
}

Node& FieldValue::Owner() const
{
    if (!_owner)
        Fail("only a template can refer to a node");
    return *_owner;
}

void FieldValue::Fail(std::string_view problem) const
{
    throw ContentError(fmt::format("{}: {}", Place(), problem));
}

std::string FieldValue::Place() const
{
    // Built from the root down. In "a.json", the member "size" of the third item of "items" gives
    // "a.json: items[2].size": a colon follows the root, and a dot any deeper parent.
    if (!_parent)
        return _owner ? fmt::format("{}: {}", _key, _owner->Path()) : std::string(_key);
    if (_key.empty())
        return fmt::format("{}[{}]", _parent->Place(), _index);
    return fmt::format("{}{}{}", _parent->Place(), _parent->_parent ? "." : ": ", _key);
}

void FieldValue::Expect(bool holds, std::string_view kind) const
{
    if (!holds)
        Fail(fmt::format("expected {}", kind));
}
