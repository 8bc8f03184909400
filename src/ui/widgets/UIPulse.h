#pragma once

#include "engine/canvas/Graphic.h"

// Makes a glow swell and brighten, then shrink and dim, over and over.
class UIPulse final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void Awake() override;
    void OnDisable() override;
    void OnPlaced() override;
    void Update() override;

    float _period = 1.4f;
    float _scaleMax = 1.25f;
    float _alphaMin = 0.9f;
    float _phaseOffset = 0;

    Ref<Graphic> _renderer;
    Vec2 _baseScale{1};
};
