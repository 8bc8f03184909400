#include "app/Components.h"

#include "core/sound/SoundService.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

template <class T>
void Register()
{
    ComponentRegistry::Register<T>();
}

} // namespace

void RegisterComponents()
{
    // Engine

    // Core
    Register<SoundService>();

    // The puzzle

    // Menus, pages and widgets

    // Celebrations

    // Mini-games

    // The server link
}
