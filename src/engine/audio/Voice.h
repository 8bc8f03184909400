#pragma once

#include "engine/audio/Waveform.h"

#include <memory>

// How a voice sounds.
struct VoiceSettings {
    float Volume = 1;
    float Pitch = 1;
    // From -1, left only, to 1, right only.
    float Pan = 0;
    // The low-pass filter's cutoff in Hz; 0 for none.
    float Cutoff = 0;
};

// One sound on its way through the mixer: resampled, filtered and panned.
// Its loudness only ever glides, so starting, changing and stopping it make no click.
class Voice {
public:
    static constexpr int OutputRate = 48000;
    // The most that a gain changes from one frame to the next: its whole range takes 4 ms.
    static constexpr float Glide = 250.f / OutputRate;

    void Start(std::shared_ptr<const Waveform> waveform, const VoiceSettings& settings);
    void Change(const VoiceSettings& settings);
    void FadeOut() { _isFading = true; }
    bool IsSounding() const { return _isSounding; }
    bool IsFading() const { return _isFading; }

    // Adds to interleaved stereo frames.
    void MixInto(float* stereo, int frames);

private:
    // A two-pole Butterworth filter, which lets everything pass until it is given a cutoff.
    struct LowPass {
        float B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
        float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

        void SetCutoff(float hertz);
        float Filter(float x);
    };

    float SampleAt(double position) const;

    std::shared_ptr<const Waveform> _waveform;
    double _position = 0;
    double _step = 1;
    float _targetGain[2] = {};
    float _gain[2] = {};
    LowPass _lowPass;
    bool _isSounding = false;
    bool _isFading = false;
};
