#pragma once

#include "engine/platform/PlatformEvent.h"

#include <span>

// This frame's input, for polling. It also delivers the pointer events to the canvas.
// A pause or a loss of focus lets go of every pointer and key, since their releases will never be reported.
class Input {
public:
    static int TouchCount();
    static bool IsMouseHeld();
    static bool IsAnyKeyHeld();
    static bool WasBackPressed();
    static Vec2 WheelDelta();

    // The first step of a frame. For the frame loop.
    static void Process(std::span<const PlatformEvent> events);
};
