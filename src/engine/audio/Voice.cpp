/*
 * Resamples a waveform to the output rate one frame at a time: each sample is interpolated at a
 * fractional position, filtered, faded near the clip's end, then scaled for each side and added to
 * the buffer. Start resets everything and must come before Change, which needs the waveform's
 * rate. Change sets the target gains, and MixInto moves the actual ones towards them.
 */
#include "engine/audio/Voice.h"

#include "engine/base/Math.h"

void Voice::Start(std::shared_ptr<const Waveform> waveform, const VoiceSettings& settings)
{
    *this = {};
    _waveform = std::move(waveform);
    _isSounding = true;
    Change(settings);
}

void Voice::Change(const VoiceSettings& settings)
{
    // Waveform samples per output frame: a 24000 Hz clip at pitch 1 advances by 0.5.
    _step = double{settings.Pitch} * _waveform->SampleRate / OutputRate;
    // Panning turns the far side down and leaves the near one as it is.
    _targetGain[0] = settings.Volume * std::cos(Clamp01(settings.Pan) * Pi / 2);
    // At pan 0.5 this is the cosine of 0, so the right side keeps its full volume while the left
    // drops to about 0.71 of it.
    _targetGain[1] = settings.Volume * std::cos(Clamp01(-settings.Pan) * Pi / 2);
    _lowPass.SetCutoff(settings.Cutoff);
}

void Voice::MixInto(float* stereo, int frames)
{
    for (int frame = 0; frame < frames && _isSounding; ++frame) {
        const double framesLeft = (_waveform->Samples.size() - _position) / _step;
        // The factor falls below 1 over the last 192 output frames, 1 / Glide, so a clip that ends
        // on a loud sample still ends softly.
        const float sample = _lowPass.Filter(SampleAt(_position)) * Clamp01(static_cast<float>(framesLeft * Glide));
        for (int side = 0; side < 2; ++side) {
            _gain[side] += Clamp((_isFading ? 0 : _targetGain[side]) - _gain[side], -Glide, Glide);
            stereo[2 * frame + side] += sample * _gain[side];
        }
        _position += _step;
        // The last glide step is exactly what remains, so a fading gain does reach 0 and can be
        // compared with it.
        _isSounding = framesLeft > 1 && !(_isFading && _gain[0] == 0 && _gain[1] == 0);
    }
}

// A Catmull-Rom curve through the neighbouring samples; straight lines would make low-rate clips hiss.
float Voice::SampleAt(double position) const
{
    const auto at = [&samples = _waveform->Samples](std::size_t index) {
        return index < samples.size() ? samples[index] / 32768.f : 0.f;
    };
    const auto index = static_cast<std::size_t>(position);
    const auto t = static_cast<float>(position - index);
    const float a = index > 0 ? at(index - 1) : 0, b = at(index), c = at(index + 1), d = at(index + 2);
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

void Voice::LowPass::SetCutoff(float hertz)
{
    // Written as a negation so that NaN lands here too. The filter then returns its input, but its
    // history keeps running for a later cutoff.
    if (!(hertz > 0)) {
        B0 = 1;
        B1 = B2 = A1 = A2 = 0;
        return;
    }
    // The limits are 48 Hz and 23040 Hz; at half the output rate the tangent would blow up.
    const float k = std::tan(Pi * Clamp(hertz / OutputRate, 0.001f, 0.48f));
    const float damping = std::sqrt(2.f) * k;
    const float scale = 1 / (1 + damping + k * k);
    B0 = B2 = k * k * scale;
    B1 = 2 * B0;
    A1 = 2 * (k * k - 1) * scale;
    A2 = (1 - damping + k * k) * scale;
}

float Voice::LowPass::Filter(float x)
{
    // Keeps the ringing out of the denormal numbers, which are very slow.
    constexpr float Floor = 1e-20f;
    const float y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2 + Floor;
    X2 = X1;
    X1 = x;
    Y2 = Y1;
    Y1 = y;
    return y;
}
