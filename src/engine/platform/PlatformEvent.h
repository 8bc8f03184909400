#pragma once

#include "engine/base/Math.h"

// Something that happened to the window or the device. Positions are in screen pixels from the bottom left.
struct PlatformEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        // The pointer is gone without a release, as when the system takes a touch over.
        PointerLost,
        Wheel,
        KeyDown,
        KeyUp,
        Paused,
        Resumed,
        FocusLost,
        FocusGained,
        Quit,
    };

    static constexpr int MouseId = -1;
    static constexpr int BackKey = -1;

    Kind Type;
    // The pointer (fingers count from 0) or the key.
    int Id = 0;
    // For the wheel, the notches turned.
    Vec2 Position{0};
};
