#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/scene/Singleton.h"

#include <vector>

// Plays the short sounds of the game through a few shared voices, never the same clip of a sound twice in a row.
// The two fanfares have voices of their own, so that no tap cuts them off.
class SoundService final : public Component, public Singleton<SoundService> {
public:
    enum class Sound { Click = 0, Pop = 1, Place = 2, Miss = 3, Win = 4, Reward = 5 };

    // Silent while there is no service, or when the sound has no clips.
    static void Play(Sound sound);
    // Raised by every Play, audible or not.
    static Event<Sound>& Played();

    void ListFields(FieldList& fields) override;

private:
    struct ClipSet {
        std::vector<Ref<AudioClip>> Clips;
        int Last = -1;

        Ref<AudioClip> Pick();
    };

    void Awake() override;
    void PlayInternal(Sound sound);
    ClipSet& ClipsOf(Sound sound);
    AudioSource& VoiceFor(Sound sound);
    AudioSource& TakeSource();

    ClipSet _click, _pop, _place, _miss, _win, _reward;
    int _voices = 4;
    float _pitchJitter = 0.06f;

    std::vector<Ref<AudioSource>> _sources;
    int _next = 0;
    Ref<AudioSource> _fanfare;
    Ref<AudioSource> _rewardFanfare;
};
