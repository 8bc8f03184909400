#pragma once

#include "engine/audio/Voice.h"

#include <array>
#include <mutex>

// Sums the sounding voices for the audio device, and turns the sum down for a moment where it would clip.
// Every operation is safe on any thread, and Render neither allocates nor frees.
class Mixer {
public:
    static constexpr int SampleRate = Voice::OutputRate;

    // Names one playing of a sound. 0 names none, and the id of one that has ended is ignored.
    using PlayId = std::uint64_t;

    PlayId Play(std::shared_ptr<const Waveform> waveform, const VoiceSettings& settings);
    void Change(PlayId id, const VoiceSettings& settings);
    void Stop(PlayId id);

    float MasterVolume() const;
    // Kept within 0..1.
    void SetMasterVolume(float volume);

    // Fills interleaved stereo frames with values within -1..1.
    void Render(float* stereo, int frames);

private:
    struct Channel {
        PlayId Id = 0;
        Voice Sound;
    };

    Channel& LeastNeededChannel();
    Voice* Find(PlayId id);
    void ApplyMasterGain(float* stereo, int frames);

    mutable std::mutex _mutex;
    std::array<Channel, 24> _channels;
    PlayId _lastId = 0;
    float _masterVolume = 1;
    float _masterGain = 1;
    float _peak = 0;
};
