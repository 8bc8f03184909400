#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/PointerEvent.h"

// An on/off value that a click turns over. Showing it is left to another component.
class Toggle final : public Control, public IClickHandler {
public:
    void ListFields(FieldList& fields) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { _isOn = on; }

    Event<bool> ValueChanged;

private:
    void OnPointerClick(const PointerEvent&) override;

    bool _isOn = false;
};
