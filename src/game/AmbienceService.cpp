/*
 * Plays the scene's ambience as single clips at random intervals. The start of a scene chooses the
 * ambience and its close ends it, both through Play, which also sets the filter and the time of
 * the first sound. Update waits for that time, picks a clip and sets the next time, while PlayClip
 * takes the voices in turn.
 */
#include "game/AmbienceService.h"

#include "core/sound/NextClipIndex.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"
#include "game/UIGameService.h"

namespace {

constexpr float EarliestFirstSound = 0.8f;
// A cutoff this high leaves everything that can be heard.
constexpr float OpenCutoff = 21999;
constexpr float QuietestShare = 0.7f;

} // namespace

void AmbienceService::ListFields(FieldList& fields)
{
    fields.Add("_voices", _voices);
    fields.Add("_pitchJitter", _pitchJitter);
    fields.Add("_panSpread", _panSpread);
}

void AmbienceService::Awake()
{
    BecomeInstance();
    Node& voices = GetNode().CreateChild("AmbienceVoices");
    // At least one voice, as PlayClip indexes the list and divides by its length.
    for (int i = 0; i < std::max(_voices, 1); ++i)
        _sources.push_back(voices.Add<AudioSource>());
    _lowPass = voices.Add<AudioLowPassFilter>();
}

void AmbienceService::Start()
{
    UIGameService& game = *UIGameService::Instance();
    game.SceneStarted.Subscribe(*this, &AmbienceService::OnSceneStarted);
    game.SceneClosed.Subscribe(*this, [this] { Play(nullptr); });
}

void AmbienceService::OnSceneStarted()
{
    const UIGameService& game = *UIGameService::Instance();
    Play(game.GetAmbience(game.CurScene()->SceneTypes()));
}

// The same ambience again changes nothing, so its timer runs on. One without clips counts as
// silence. Clips that are already playing are not stopped here.
void AmbienceService::Play(Ref<SceneType> ambience)
{
    if (ambience && !ambience->HasClips())
        ambience = nullptr;
    if (ambience == _current)
        return;
    _current = ambience;
    _lastClip = -1;
    const float cutoff = UIGameService::Instance()->AmbienceLowPass();
    _lowPass->SetCutoffFrequency(cutoff);
    _lowPass->SetEnabled(cutoff < OpenCutoff);
    // The first sound comes early: a shortest interval of 5 gives 0.8 to 5 seconds, and one of 0.3
    // gives exactly 0.8.
    if (ambience)
        _nextEventAt = Time::ExactRealNow() +
                       Random::Range(EarliestFirstSound, std::max(EarliestFirstSound, ambience->Interval().x));
}

void AmbienceService::Update()
{
    if (!_current || _current->Clips().empty() || Time::ExactRealNow() < _nextEventAt)
        return;
    const auto& clips = _current->Clips();
    _lastClip = NextClipIndex(CountOf(clips), _lastClip);
    if (clips[_lastClip])
        PlayClip(clips[_lastClip]);
    // Set even when the clip was null, which leaves a silent turn. Counting from now keeps a long
    // pause from releasing several sounds at once.
    _nextEventAt = Time::ExactRealNow() + Random::Range(_current->Interval());
}

void AmbienceService::PlayClip(Ref<AudioClip> clip)
{
    AudioSource& voice = *_sources[_next];
    // With three voices the order is 0, 1, 2, 0, so the one taken is the one used longest ago.
    _next = (_next + 1) % CountOf(_sources);
    voice.SetPitch(1 + Random::Range(-_pitchJitter, _pitchJitter));
    voice.SetPan(Random::Range(-_panSpread, _panSpread));
    voice.SetVolume(_current->Volume() * UIGameService::Instance()->AmbienceVolume() * Random::Range(QuietestShare, 1));
    voice.SetClip(clip);
    voice.Play();
}
