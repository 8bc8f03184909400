#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

// The components that templates may name, each under its class name.
class ComponentRegistry {
public:
    template <class T>
    static void Register()
    {
        Add(TypeName(typeid(T)), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }

    // Null for an unknown name.
    static std::unique_ptr<Component> Create(const std::string& name);

private:
    static void Add(std::string name, std::unique_ptr<Component> (*create)());
};
