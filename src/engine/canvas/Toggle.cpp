/*
 * A click flips the value through SetOn, which raises the event only on a real change and does not
 * itself ask whether the control is interactable.
 */
#include "engine/canvas/Toggle.h"

#include "engine/scene/FieldList.h"

void Toggle::ListFields(FieldList& fields)
{
    Control::ListFields(fields);
    fields.Add("_isOn", _isOn);
}

void Toggle::SetOn(bool on)
{
    if (std::exchange(_isOn, on) != on)
        ValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetOn(!_isOn);
}
