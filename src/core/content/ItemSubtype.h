#pragma once

#include "engine/base/Object.h"

#include <string>

class FieldList;

// A group of items that a child could not tell apart by their outlines. They count as one kind.
class ItemSubtype final : public Object {
public:
    static constexpr int None = 0;

    ItemSubtype() = default;
    ItemSubtype(int id, std::string name) : _id(id), _name(std::move(name)) {}

    void ListFields(FieldList& fields);

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    int _id = None;
    std::string _name;
};
