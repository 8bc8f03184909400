#pragma once

#include "engine/platform/Screen.h"

// Sets the rate at which the game runs.
class FramePacing {
public:
    static constexpr int MobileFrameRate = 60;

    // Once, after the first screen has loaded.
    static void Init() { Screen::SetTargetFrameRate(MobileFrameRate); }
};
