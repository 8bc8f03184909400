#pragma once

#include "engine/scene/Component.h"

// Muffles the audio sources of its node while it is enabled.
class AudioLowPassFilter final : public Component {
public:
    // In Hz.
    float CutoffFrequency() const { return _cutoffFrequency; }
    void SetCutoffFrequency(float hertz);

private:
    void OnEnable() override { UpdateSources(); }
    void OnDisable() override { UpdateSources(); }
    void UpdateSources();

    float _cutoffFrequency = 5000;
};
