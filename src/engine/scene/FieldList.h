#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rectangle.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/Node.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

// An operation of a component that a template has bound, to a button for example. It does nothing once that is gone.
// "Page:Show" names one on the node at that path, and a bare "Show" the nearest one at or above the field's own node.
struct BoundAction {
    Ref<Component> Target;
    std::function<void()> Operation;

    void operator()() const
    {
        if (Target)
            Operation();
    }
};

// The stored fields of a component or a record, by name. The one list serves both the loader and lookups by name.
//
// A field is a bool, number, text, enumeration, Vec2 (a pair, or one number for both), Vec4, Rectangle, Color
// ("#rrggbb", "#rrggbbaa" or four numbers), BoundAction, Ref, a record with ListFields, or a vector of any of these.
// A Ref to a node or component is a path from the field's own node; any other Ref is a name for T::Load.
// More types join by overloading ReadField.
class FieldList {
public:
    template <class T>
    void Add(std::string_view name, T& field);

    // Offers an operation for templates to bind.
    template <class Owner, class Method>
    void AddAction(std::string_view name, Owner& owner, Method method)
    {
        _actions.push_back({name, [&owner, method] { (owner.*method)(); }});
    }

    bool Has(std::string_view name) const { return FindEntry(name) != nullptr; }
    // Null when there is no such field or it has another type. A class's own fields hide those of its bases.
    template <class T>
    T* Find(std::string_view name) const
    {
        const Entry* entry = FindEntry(name);
        return entry && *entry->Type == typeid(T) ? static_cast<T*>(entry->Field) : nullptr;
    }
    const std::function<void()>* FindAction(std::string_view name) const;

    // Sets the fields that the object names. An unknown name is an error.
    void Read(const FieldValue& object) const;

private:
    struct Entry {
        std::string_view Name;
        void* Field;
        const std::type_info* Type;
        void (*Read)(const FieldValue&, void*);
    };

    struct Action {
        std::string_view Name;
        std::function<void()> Operation;
    };

    const Entry* FindEntry(std::string_view name) const;

    std::vector<Entry> _entries;
    std::vector<Action> _actions;
};

void ReadField(const FieldValue& value, bool& field);
void ReadField(const FieldValue& value, int& field);
void ReadField(const FieldValue& value, float& field);
void ReadField(const FieldValue& value, std::string& field);
void ReadField(const FieldValue& value, Vec2& field);
void ReadField(const FieldValue& value, Vec4& field);
void ReadField(const FieldValue& value, Rectangle& field);
void ReadField(const FieldValue& value, Color& field);
void ReadField(const FieldValue& value, BoundAction& field);

// For the ReadField of an enumeration that is written by name: the position of the value among `names`.
int ReadChoice(const FieldValue& value, std::initializer_list<std::string_view> names);
[[noreturn]] void FailMissing(const FieldValue& value, const std::type_info& type);

// An enumeration without a ReadField of its own is written as its number.
template <class T>
std::enable_if_t<std::is_enum_v<T>> ReadField(const FieldValue& value, T& field)
{
    field = static_cast<T>(value.AsInt());
}

template <class T>
auto ReadField(const FieldValue& value, T& record) -> decltype(record.ListFields(std::declval<FieldList&>()))
{
    FieldList fields;
    record.ListFields(fields);
    fields.Read(value);
}

template <class T>
void ReadField(const FieldValue& value, Ref<T>& field)
{
    field = nullptr;
    if (value.IsNull())
        return;
    if constexpr (std::is_same_v<T, Node>)
        field = value.AsNode();
    else if constexpr (std::is_base_of_v<Component, T>)
        field = value.AsNode().template TryGet<T>();
    else
        field = T::Load(value.AsText());
    if (!field)
        FailMissing(value, typeid(T));
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& list)
{
    list = std::vector<T>(value.Count());
    for (std::size_t i = 0; i < list.size(); ++i)
        ReadField(value[i], list[i]);
}

template <class T>
void FieldList::Add(std::string_view name, T& field)
{
    const auto read = [](const FieldValue& value, void* target) { ReadField(value, *static_cast<T*>(target)); };
    _entries.push_back({name, &field, &typeid(T), read});
}
