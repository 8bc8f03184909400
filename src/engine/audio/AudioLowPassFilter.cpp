/*
 * Hands a new cutoff on by asking the audio sources of the same node to apply their settings, for
 * which they read this filter back.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

void AudioLowPassFilter::SetCutoffFrequency(float hertz)
{
    _cutoffFrequency = hertz;
    UpdateSources();
}

void AudioLowPassFilter::UpdateSources()
{
    for (const auto& component : GetNode().Components())
        if (auto* source = dynamic_cast<AudioSource*>(component.get()))
            source->ApplySettings();
}
