#pragma once

#include <cstdint>

// Names one object for as long as it lives, and never another one afterwards.
struct ObjectId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool operator==(const ObjectId&) const = default;
};

// The base of everything that a Ref can point at. Objects are made and freed on the main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Identity() const { return _identity; }
    static bool Exists(ObjectId id) { return id.Generation != 0 && _generations[id.Slot] == id.Generation; }

private:
    static inline const std::uint32_t* _generations = nullptr;

    ObjectId _identity;
};
