/*
 * Names the values that describe a stored picture's sprite, for a field list to carry.
 */
#include "core/art/SecretArt.h"

#include "engine/scene/FieldList.h"

void SecretArt::ListFields(FieldList& fields)
{
    fields.Add("Rect", Rect);
    fields.Add("Pivot", Pivot);
    fields.Add("PixelsPerUnit", PixelsPerUnit);
    fields.Add("Border", Border);
    fields.Add("Dominant", Dominant);
}
