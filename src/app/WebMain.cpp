/*
 * Hands the web platform a starter that builds the engine and starts the game on it.
 */
#include "app/StartGame.h"
#include "core/ServerSettings.h"
#include "engine/base/Random.h"
#include "engine/platform/web/WebProgram.h"
#include "engine/storage/Resources.h"

#include <random>

int main()
{
    // The starter returns the engine without calling Run, so the caller owns it and has to drive
    // it.
    WebProgram::SetStarter([](std::shared_ptr<Platform> platform, const std::string& content) {
        // Bad settings end the program before it touches the child's progress.
        Resources::SetRoot(content);
        ServerSettings::Load();

        auto engine = std::make_unique<Engine>(std::move(platform), content);
        Random::Seed(std::random_device()());
        StartGame();
        return engine;
    });
}
