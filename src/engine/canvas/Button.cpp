/*
 * Ignores clicks while not interactable, and passes each bound action to CallLogged separately,
 * before Clicked is raised.
 */
#include "engine/canvas/Button.h"

void Button::ListFields(FieldList& fields)
{
    Control::ListFields(fields);
    fields.Add("_onClick", _onClick);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (!IsInteractable())
        return;
    for (const BoundAction& action : _onClick)
        CallLogged(action);
    Clicked.Raise();
}
