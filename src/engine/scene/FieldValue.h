#pragma once

#include "engine/base/Printable.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

class Node;

// Content that is missing or malformed. The message names the file and the place in it. What it quotes is made
// printable at once, since a NUL in a name would otherwise end the message wherever it is read.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::string_view message) : std::runtime_error(Printable(message)) {}
};

// A value in a content file that knows where it stands, so that every complaint about it can say so.
// A value must not outlive the one that it was taken from.
class FieldValue {
public:
    // `owner` is the node from which paths to other nodes are followed, if the value belongs to one.
    FieldValue(const nlohmann::ordered_json& json, std::string_view place, Node* owner = nullptr);

    // Parses the resource and hands its top value to `read`.
    static void ReadFile(const std::string& path, const std::function<void(const FieldValue&)>& read);
    static nlohmann::ordered_json Parse(std::string_view text, std::string_view place);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    // The node that this path names.
    Node& AsNode() const;

    std::size_t Count() const;
    FieldValue operator[](std::size_t index) const;
    bool Has(std::string_view key) const;
    FieldValue Member(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string&, const FieldValue&)>& visit) const;

    Node& Owner() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    FieldValue(const nlohmann::ordered_json& json, const FieldValue& parent, std::string_view key, std::size_t index);

    std::string Place() const;
    void Expect(bool holds, std::string_view kind) const;

    const nlohmann::ordered_json* _json;
    const FieldValue* _parent = nullptr;
    std::string_view _key; // empty for an entry of a list
    std::size_t _index = 0;
    Node* _owner;
};
