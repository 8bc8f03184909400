#pragma once

#include "playtest/Harness.h"

// A run of the game that draws frames at a steady stride, and can keep what each of those cost. Only the engine's
// frame is measured: the bot thinks between frames.
class TimedRun final : public Harness {
public:
    // One entry for each drawn frame.
    struct Costs {
        std::vector<double> TotalMs;
        std::vector<double> CpuMs;
        std::vector<double> DrawCalls;
        std::vector<double> Allocations;
        std::vector<double> PictureWork;
    };

    // Plays as the game does, so that what it measures is what a child's device would do.
    explicit TimedRun(RunOptions options) : Harness(std::move(options)) { PlayAsTheGame(); }

    // 0 draws only what the game itself needs.
    void DrawEvery(int frames) { _stride = frames; }
    // Forgets the costs so far.
    void StartRecording() { _costs.emplace(); }
    const Costs& Recorded() const { return _costs.value(); }

private:
    void RunFrame() override;

    int _stride = 0;
    int _frames = 0;
    std::optional<Costs> _costs;
};
