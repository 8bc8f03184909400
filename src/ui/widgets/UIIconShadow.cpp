/*
 * Copies the source's sprite and enabled state on every LateUpdate, so it needs both a source and
 * an image on its own node.
 */
#include "ui/widgets/UIIconShadow.h"

#include "engine/scene/FieldList.h"

void UIIconShadow::ListFields(FieldList& fields)
{
    fields.Add("_source", _source);
}

void UIIconShadow::Awake()
{
    _image = GetNode().Get<Image>();
}

void UIIconShadow::LateUpdate()
{
    _image->SetSprite(_source->GetSprite());
    _image->SetEnabled(_source->IsEnabled());
}
