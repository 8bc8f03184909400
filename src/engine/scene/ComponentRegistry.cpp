/*
 * Keeps one shared table from names to factory functions, from which components are built by name.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/base/Static.h"

#include <unordered_map>

namespace {

struct Factories {
    std::unordered_map<std::string, std::unique_ptr<Component> (*)()> ByName;
};

} // namespace

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name)
{
    // A const table allows only find, so asking for an unknown name adds no empty entry.
    const auto& factories = Static<Factories>().ByName;
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

void ComponentRegistry::Add(std::string name, std::unique_ptr<Component> (*create)())
{
    // Adding a name again replaces its factory.
    Static<Factories>().ByName[std::move(name)] = create;
}
