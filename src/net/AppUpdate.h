#pragma once

#include "engine/base/Event.h"

#include <string>

// Updates the game when a grown-up asks for it: through the store's in-app updater where there is one, and otherwise
// by opening the server's link.
class AppUpdate {
public:
    // Does nothing while an update runs.
    static void Start();

    // Only an in-app update ever runs.
    static bool IsRunning();
    // From 0 to 1.
    static float Progress();
    // Such as "38%".
    static std::string ProgressText();
    static Event<>& Changed();
};
