#pragma once

#include "playtest/RunOptions.h"

// Start-up time and memory can only be measured in a process that does nothing else. For each such probe the playtest
// program starts itself again, and reads the figures that it prints.

struct FloorFigures {
    double StartMs = 0;
    double FrameMs = 0;
    double RssMb = 0;
};

struct MenuFigures {
    double StartMs = 0;
    double RssMb = 0;
};

// Of the whole game, played on until the 500th scene.
struct MarathonFigures {
    double EarlyRssMb = 0; // after the 100th
    double LateRssMb = 0;
    double PeakRssMb = 0;
};

FloorFigures ProbeFloor(const RunOptions& options);
MenuFigures ProbeMenu(const RunOptions& options);
MarathonFigures ProbeMarathon(const RunOptions& options);

// The other process's side: "floor", "menu" or "marathon".
void AnswerProbe(const RunOptions& options, const std::string& name);
