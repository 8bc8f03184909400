#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

// Plays one clip at a time, once, through the low-pass filter of its node if that has one. A node may have several.
class AudioSource final : public Component {
public:
    Ref<AudioClip> Clip() const { return _clip; }
    // For the next Play.
    void SetClip(Ref<AudioClip> clip) { _clip = clip; }
    float Volume() const { return _settings.Volume; }
    void SetVolume(float volume);
    float Pitch() const { return _settings.Pitch; }
    void SetPitch(float pitch);
    // From -1, left only, to 1, right only.
    float Pan() const { return _settings.Pan; }
    void SetPan(float pan);

    // Starts the clip, and cuts off what this source was playing.
    void Play();
    void Stop();
    // Follows the real clock, so the answer is the same with a sound device and without.
    bool IsPlaying() const;

private:
    friend class AudioLowPassFilter;

    void OnDisable() override { Stop(); }
    const VoiceSettings& CurrentSettings();
    void ApplySettings();

    Ref<AudioClip> _clip;
    VoiceSettings _settings;
    std::uint64_t _playId = 0;
    double _endTime = 0;
};
