#include "engine/canvas/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/FieldList.h"

void Graphic::ListFields(FieldList& fields)
{
    fields.Add("_color", _color);
    fields.Add("_hitTarget", _hitTarget);
    fields.Add("_material", _material);
}
