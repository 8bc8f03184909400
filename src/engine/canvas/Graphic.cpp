/*
 * Lists the fields that drawables share, and on enabling tells the main texture, if there is one,
 * to expect use soon.
 */
#include "engine/canvas/Graphic.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldList.h"

void Graphic::OnEnable()
{
    if (const Ref<Texture> texture = MainTexture())
        texture->ExpectSoon();
}

void Graphic::ListFields(FieldList& fields)
{
    fields.Add("_color", _color);
    fields.Add("_hitTarget", _hitTarget);
    fields.Add("_material", _material);
}
