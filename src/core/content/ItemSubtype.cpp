/*
 * Ties an item subtype's id and name to their field names.
 */
#include "core/content/ItemSubtype.h"

#include "engine/scene/FieldList.h"

void ItemSubtype::ListFields(FieldList& fields)
{
    fields.Add("_id", _id);
    fields.Add("_name", _name);
}
