/*
 * Shows an option in whichever of its parts are set, each of them optional; the option's picture
 * also decides whether the image is enabled.
 */
#include "engine/canvas/DropdownItem.h"

#include "engine/scene/FieldList.h"

void DropdownItem::ListFields(FieldList& fields)
{
    fields.Add("_text", _text);
    fields.Add("_image", _image);
    fields.Add("_chosenMark", _chosenMark);
}

void DropdownItem::Show(const DropdownOption& option, bool isChosen)
{
    if (_text)
        _text->SetText(option.Label);
    if (_image)
        _image->ShowSprite(option.Picture);
    if (_chosenMark)
        _chosenMark->SetActive(isChosen);
}
