#pragma once

#include "engine/base/Bytes.h"

#include <optional>

// The samples of a mono sound.
struct Waveform {
    int SampleRate = 0;
    std::vector<std::int16_t> Samples;

    // Nothing unless the bytes are a whole WAVE file of 16-bit mono PCM.
    static std::optional<Waveform> FromWave(ByteView file);

    float Seconds() const { return static_cast<float>(Samples.size()) / SampleRate; }
};
