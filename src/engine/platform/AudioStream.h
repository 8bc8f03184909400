#pragma once

#include <span>

// The sound that a platform plays. It may be pulled from another thread, so it guards its own state.
class IAudioStream {
public:
    static constexpr int SampleRate = 44100;

    // Overwrites the buffer with the next frames: left and right in turn, from -1 to 1.
    virtual void Render(std::span<float> samples) = 0;
    // Lets that many frames go by unheard.
    virtual void Skip(int frames) = 0;

protected:
    ~IAudioStream() = default;
};
