/*
 * Mixes a fixed set of channels into one stereo stream, under a mutex that keeps calls from other
 * threads out of a block being rendered. Play takes over a channel and gives it a fresh id, by
 * which Change and Stop find it again. Render sums the voices, then applies the gliding master
 * gain and a peak limiter.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/Lists.h"
#include "engine/base/Math.h"

#include <tuple>

namespace {

// The loudest that the output gets, and how fast the memory of a louder peak fades: by half in about 0.15 s.
constexpr float Ceiling = 0.95f;
constexpr float PeakDecay = 0.9999f;

} // namespace

Mixer::PlayId Mixer::Play(std::shared_ptr<const Waveform> waveform, const VoiceSettings& settings)
{
    const std::lock_guard lock(_mutex);
    Channel& channel = LeastNeededChannel();
    // Replacing the voice also lets go of its previous waveform, which a finished voice holds
    // until then, so that this falls to Play and not to Render.
    channel.Sound.Start(std::move(waveform), settings);
    return channel.Id = ++_lastId;
}

void Mixer::Change(PlayId id, const VoiceSettings& settings)
{
    const std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id))
        voice->Change(settings);
}

void Mixer::Stop(PlayId id)
{
    const std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id))
        voice->FadeOut();
}

float Mixer::MasterVolume() const
{
    const std::lock_guard lock(_mutex);
    return _masterVolume;
}

void Mixer::SetMasterVolume(float volume)
{
    const std::lock_guard lock(_mutex);
    _masterVolume = std::isnan(volume) ? 0 : Clamp01(volume);
}

void Mixer::Render(float* stereo, int frames)
{
    // The voices add to the buffer, so it has to start at zero.
    std::fill_n(stereo, 2 * frames, 0.f);
    const std::lock_guard lock(_mutex);
    for (Channel& channel : _channels)
        channel.Sound.MixInto(stereo, frames);
    ApplyMasterGain(stereo, frames);
}

// A silent one, else one that is fading out, else the oldest.
Mixer::Channel& Mixer::LeastNeededChannel()
{
    const auto need = [](const Channel& channel) {
        // False sorts before true and ids only grow, so the smallest tuple marks the channel to
        // give up.
        return std::tuple(channel.Sound.IsSounding(), !channel.Sound.IsFading(), channel.Id);
    };
    return *std::min_element(_channels.begin(), _channels.end(),
                             [&](const Channel& a, const Channel& b) { return need(a) < need(b); });
}

Voice* Mixer::Find(PlayId id)
{
    Channel* channel = FindIf(_channels, [id](const Channel& candidate) { return candidate.Id == id; });
    // A finished voice keeps its id, and unused channels have id 0, so a match counts only while
    // it sounds.
    return channel && channel->Sound.IsSounding() ? &channel->Sound : nullptr;
}

void Mixer::ApplyMasterGain(float* stereo, int frames)
{
    for (float* frame = stereo; frame != stereo + 2 * frames; frame += 2) {
        _masterGain += Clamp(_masterVolume - _masterGain, -Voice::Glide, Voice::Glide);
        const float level = _masterGain * std::max(std::abs(frame[0]), std::abs(frame[1]));
        // The peak rises at once and fades slowly, but not below Ceiling, where the limiter leaves
        // the gain alone. A level of 1.9 halves it: 0.95 / 1.9.
        _peak = std::max({_peak * PeakDecay, level, Ceiling});
        const float gain = _masterGain * Ceiling / _peak;
        frame[0] *= gain;
        frame[1] *= gain;
    }
}
