#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// Makes a button breathe, and now and then jump and wiggle, so that a child notices it.
class UIAttention final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void Awake() override;
    void OnEnable() override { ShowAt(0); }
    void OnDisable() override;
    void OnPlaced() override;
    void Update() override;
    void ShowAt(float time);

    float _breathPeriod = 1.3f;
    float _breathScale = 1.05f;
    float _firstJumpDelay = 0.3f;
    float _jumpInterval = 2.4f;
    float _jumpDuration = 0.7f;
    float _jumpScale = 1.18f;
    float _wiggleAngle = 9;

    Vec2 _baseScale{1};
    float _time = 0;
};
