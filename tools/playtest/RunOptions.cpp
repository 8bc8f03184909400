/*
 * Loads the settings and seeds the chance before StartGame, so that the start already runs on
 * both, and selects the locale last; an unknown one throws with the game already started.
 */
#include "playtest/RunOptions.h"

#include "app/StartGame.h"
#include "core/ServerSettings.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/storage/Locales.h"

#include <stdexcept>

void LaunchGame(const RunOptions& options)
{
    ServerSettings::Load(options.SettingsFile);
    Random::Seed(options.Seed);
    StartGame();
    if (options.Locale.empty())
        return;
    if (!Contains(Locales::Available(), options.Locale))
        throw std::runtime_error("The game has no locale '" + options.Locale + "'");
    Locales::Select(options.Locale);
}
