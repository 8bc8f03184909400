#pragma once

#include "engine/canvas/Image.h"

// Fades in a picture of rays, turns it slowly, and runs it through the pale colours of the rainbow.
class UIRainbowRays final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void Awake() override;
    void OnEnable() override { ShowAt(0); }
    void Update() override;
    void ShowAt(float time);

    float _spinSpeed = 30;
    float _hueSpeed = 0.12f;
    float _saturation = 0.35f;
    float _alpha = 0.4f;
    float _fadeIn = 0.8f;

    Ref<Image> _image;
    float _time = 0;
};
