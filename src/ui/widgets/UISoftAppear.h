#pragma once

#include "engine/canvas/CanvasGroup.h"

// Fades and grows its node into view whenever it is enabled.
class UISoftAppear final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Show(1); }
    void Update() override;
    void Show(float progress);

    float _duration = 0.7f;
    float _delay = 0;
    float _startScale = 0.85f;

    Ref<CanvasGroup> _group;
    float _time = 0;
};
