#pragma once

#include "playtest/bench/Probes.h"
#include "playtest/bench/ScreenFigures.h"

#include <optional>

// Measures the game against the floor, a bare window on the same machine. It prints a line for each screen, then each
// figure beside its budget, and last all of it as one line of JSON.
class Benchmark {
public:
    explicit Benchmark(RunOptions options) : _options(std::move(options)) {}

    void MeasureStart();
    void MeasureScreens(const std::vector<ScreenName>& screens);
    void MeasureMarathon() { _marathon = ProbeMarathon(_options); }

    void PrintBudgets() const;
    void PrintJson() const;

private:
    double MeasureFloorFrame();
    // The medians of all measurements.
    FloorFigures Floor() const;
    MenuFigures Menu() const;
    double PeakRssMb() const;
    double GrowthPercent() const;

    RunOptions _options;
    std::vector<FloorFigures> _floors;
    std::vector<double> _floorStarts;
    std::vector<MenuFigures> _menus;
    std::vector<ScreenFigures> _screens;
    std::optional<MarathonFigures> _marathon;
};
