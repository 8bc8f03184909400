/*
 * Lists the one field that a mask has to load.
 */
#include "engine/canvas/Mask.h"

#include "engine/scene/FieldList.h"

void Mask::ListFields(FieldList& fields)
{
    fields.Add("_showGraphic", _showGraphic);
}
