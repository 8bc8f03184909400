#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// Floats a picture up and down above its resting place, out of step with its neighbours.
class UIBob final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlaced() override;
    void Update() override;

    float _amplitude = 20;
    float _period = 2.4f;

    Vec2 _basePosition;
    float _phase = 0;
};
