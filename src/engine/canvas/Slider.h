#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/PointerEvent.h"

// A value from 0 to 1 that follows a press or a drag. The handle travels across its parent,
// and the fill spans its own parent from the left edge up to the value.
class Slider final : public Control, public IPressHandler, public IDragHandler {
public:
    void ListFields(FieldList& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    Event<float> ValueChanged;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Follow(Vec2 point);

    float _value = 0;
    Ref<Node> _fill;
    Ref<Node> _handle;
    int _pointerId = 0;
};
