#pragma once

#include "playtest/RunOptions.h"
#include "playtest/ScreenName.h"

// What the frames of one screen cost while the bot plays it.
struct ScreenFigures {
    std::string Name;
    bool IsWipe = false;
    double MedianMs = 0;
    double P99Ms = 0;
    double CpuMs = 0;    // the median
    int DrawCalls = 0;   // the most
    int Allocations = 0; // the median
    int PictureWork = 0; // the most
    // The floor's frame at about the same time, since other work on the machine slows both.
    double FloorMs = 0;

    // All but the floor.
    static ScreenFigures Measure(const RunOptions& options, const ScreenName& screen);
};
