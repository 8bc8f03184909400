#pragma once

#include <cstdint>
#include <vector>

// The samples of a mono sound.
struct Waveform {
    int SampleRate = 0;
    std::vector<std::int16_t> Samples;

    float Seconds() const { return static_cast<float>(Samples.size()) / SampleRate; }
};
