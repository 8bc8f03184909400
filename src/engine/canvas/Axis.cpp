/*
 * Reads an axis by name; the names follow the enum's order.
 */
#include "engine/canvas/Axis.h"

#include "engine/scene/FieldList.h"

void ReadField(const FieldValue& value, Axis& field)
{
    field = static_cast<Axis>(ReadChoice(value, {"Horizontal", "Vertical"}));
}
