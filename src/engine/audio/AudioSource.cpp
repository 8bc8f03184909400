/*
 * Keeps the settings of one source and the id of its latest playing, and forwards them to the
 * mixer. A setter stores its value and pushes it only while the clip plays; otherwise it waits for
 * the next Play. Whether it plays is judged by an end time, not by asking the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

void AudioSource::SetVolume(float volume)
{
    _settings.Volume = Clamp01(volume);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch)
{
    const float previous = std::exchange(_settings.Pitch, Clamp(pitch, 0.1f, 4.f));
    // Rescales the time that is left: 2 s at pitch 1 become 1 s at pitch 2.
    if (IsPlaying())
        _endTime = Time::ExactRealNow() + (_endTime - Time::ExactRealNow()) * previous / _settings.Pitch;
    ApplySettings();
}

void AudioSource::SetPan(float pan)
{
    _settings.Pan = Clamp(pan, -1.f, 1.f);
    ApplySettings();
}

void AudioSource::Play()
{
    Stop();
    if (!_clip || !IsActiveAndEnabled())
        return;
    std::shared_ptr<const Waveform> waveform = _clip->PlayableWaveform();
    if (!waveform)
        return;
    _playId = Audio::Output()->Play(std::move(waveform), CurrentSettings());
    _endTime = Time::ExactRealNow() + _clip->Length() / _settings.Pitch;
}

void AudioSource::Stop()
{
    // Zeroing the id as it is passed on makes a second Stop do nothing.
    if (_playId != 0)
        Audio::Output()->Stop(std::exchange(_playId, 0));
}

bool AudioSource::IsPlaying() const
{
    return _playId != 0 && Time::ExactRealNow() < _endTime;
}

const VoiceSettings& AudioSource::CurrentSettings()
{
    const auto* filter = GetNode().TryGet<AudioLowPassFilter>();
    _settings.Cutoff = filter && filter->IsEnabled() ? filter->CutoffFrequency() : 0;
    return _settings;
}

void AudioSource::ApplySettings()
{
    if (IsPlaying())
        Audio::Output()->Change(_playId, CurrentSettings());
}
