/*
 * Lists the group's alpha and its two switches as fields.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/FieldList.h"

void CanvasGroup::ListFields(FieldList& fields)
{
    fields.Add("_alpha", _alpha);
    fields.Add("_interactable", _interactable);
    fields.Add("_blocksHits", _blocksHits);
}
