/*
 * Combines the control's own switch with the groups above it to decide whether it may be used.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/FieldList.h"

void Control::ListFields(FieldList& fields)
{
    fields.Add("_interactable", _interactable);
    fields.Add("_dimGroup", _dimGroup);
    fields.Add("_dimAlpha", _dimAlpha);
}

bool Control::IsInteractable() const
{
    // Starts at the control's own node; one enabled group that is off is enough, however far up.
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->TryGet<CanvasGroup>(); group && group->IsEnabled() && !group->IsInteractable())
            return false;
    return _interactable;
}

void Control::SetInteractable(bool interactable)
{
    _interactable = interactable;
    ShowInteractable();
}

void Control::OnEnable()
{
    ShowInteractable();
}

void Control::ShowInteractable()
{
    // Follows the control's own switch only, so a group above that is off does not dim it here.
    if (_dimGroup)
        _dimGroup->SetAlpha(_interactable ? 1 : _dimAlpha);
}
