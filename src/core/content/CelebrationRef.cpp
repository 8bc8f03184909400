/*
 * Reads a celebration's name from content; null leaves it unset.
 */
#include "core/content/CelebrationRef.h"

#include "engine/scene/FieldValue.h"

void ReadField(const FieldValue& value, CelebrationRef& field)
{
    field = value.IsNull() ? CelebrationRef() : CelebrationRef(value.AsText());
}
