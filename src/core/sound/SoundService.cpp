/*
 * Play hands a sound to the service, which picks a clip, then a voice, and restarts that voice at
 * a slightly varied pitch. Awake creates the voices from the field values, so a later change to
 * the voice count adds none.
 */
#include "core/sound/SoundService.h"

#include "core/sound/NextClipIndex.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/scene/FieldList.h"

namespace {

struct SoundEvents {
    Event<SoundService::Sound> Played;
};

} // namespace

void SoundService::Play(Sound sound)
{
    if (const Ref<SoundService> service = Instance())
        service->PlayInternal(sound);
    Played().Raise(sound);
}

Event<SoundService::Sound>& SoundService::Played()
{
    return Static<SoundEvents>().Played;
}

void SoundService::ListFields(FieldList& fields)
{
    fields.Add("_click", _click.Clips);
    fields.Add("_pop", _pop.Clips);
    fields.Add("_place", _place.Clips);
    fields.Add("_miss", _miss.Clips);
    fields.Add("_win", _win.Clips);
    fields.Add("_reward", _reward.Clips);
    fields.Add("_voices", _voices);
    fields.Add("_pitchJitter", _pitchJitter);
}

void SoundService::Awake()
{
    BecomeInstance();
    // A count of zero or less still makes one voice, because TakeSource indexes this list and
    // takes remainders by its size.
    while (CountOf(_sources) < std::max(_voices, 1))
        _sources.push_back(GetNode().Add<AudioSource>());
    _fanfare = GetNode().Add<AudioSource>();
    _rewardFanfare = GetNode().Add<AudioSource>();
}

void SoundService::PlayInternal(Sound sound)
{
    const Ref<AudioClip> clip = ClipsOf(sound).Pick();
    if (!clip)
        return;
    AudioSource& voice = VoiceFor(sound);
    voice.Stop();
    // A jitter of 0.06 keeps the pitch between 0.94 and 1.06.
    voice.SetPitch(1 + Random::Range(-_pitchJitter, _pitchJitter));
    voice.SetClip(clip);
    voice.Play();
}

SoundService::ClipSet& SoundService::ClipsOf(Sound sound)
{
    switch (sound) {
    case Sound::Click:
        return _click;
    case Sound::Pop:
        return _pop;
    case Sound::Place:
        return _place;
    case Sound::Miss:
        return _miss;
    case Sound::Win:
        return _win;
    case Sound::Reward:
        break;
    }
    // A reward without clips borrows the win set along with its Last, yet keeps the reward voice,
    // since VoiceFor goes by the sound.
    return _reward.Clips.empty() ? _win : _reward;
}

AudioSource& SoundService::VoiceFor(Sound sound)
{
    if (sound == Sound::Win)
        return *_fanfare;
    return sound == Sound::Reward ? *_rewardFanfare : TakeSource();
}

// The next silent voice in turn. When all are busy the search comes round to the one whose turn it was.
AudioSource& SoundService::TakeSource()
{
    const int count = CountOf(_sources);
    int taken = _next;
    for (int tried = 0; tried < count && _sources[taken]->IsPlaying(); ++tried)
        taken = (taken + 1) % count;
    // With four voices, _next at 2 and voice 2 busy, a silent voice 3 is taken and _next becomes
    // 0.
    _next = (taken + 1) % count;
    return *_sources[taken];
}

Ref<AudioClip> SoundService::ClipSet::Pick()
{
    if (Clips.empty())
        return nullptr;
    // Last starts at -1, which no draw equals, so the first pick is free. Of three clips, drawing
    // 2 again gives 0; a single clip is its own neighbour and repeats.
    Last = NextClipIndex(CountOf(Clips), Last);
    return Clips[Last];
}
