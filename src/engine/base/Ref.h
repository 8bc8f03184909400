#pragma once

#include "engine/base/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A weak handle. It reads as null once its object is gone, and throws when it is followed then.
// Two handles are equal when they were made from the same object, so they stay good keys after it is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* object) : _object(object), _id(object ? object->Identity() : ObjectId{})
    {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& object) : Ref(&object)
    {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _object(other.Get()), _id(other.Id())
    {}

    T* Get() const { return Object::Exists(_id) ? _object : nullptr; }
    ObjectId Id() const { return _id; }
    explicit operator bool() const { return Object::Exists(_id); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!Object::Exists(_id))
            ThrowEmptyRef(typeid(T*));
        return *_object;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    T* _object = nullptr;
    ObjectId _id;
};

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return ref.Id().Slot * 31u + ref.Id().Generation; }
};
