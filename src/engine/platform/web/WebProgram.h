#pragma once

#include "engine/Engine.h"

#include <functional>

// What the page drives. A browser owns the loop, so `main` only says how the game starts; the page then starts it, runs
// its frames, and starts it afresh when the graphics context is lost.
class WebProgram {
public:
    using Starter = std::function<std::unique_ptr<Engine>(std::shared_ptr<Platform>, const std::string& contentFolder)>;

    static void SetStarter(Starter starter);
    // What `main` said.
    static std::unique_ptr<Engine> StartGame(std::shared_ptr<Platform> platform, const std::string& contentFolder);
};
