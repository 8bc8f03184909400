/*
 * Slides the body by its anchors: with the default share it spans 0.09 to 1 of the height when up
 * and 0 to 0.91 when pressed, which hides the edge.
 */
#include "ui/widgets/UIToyButton.h"

#include "engine/canvas/Image.h"
#include "engine/scene/FieldList.h"

void UIToyButton::ListFields(FieldList& fields)
{
    fields.Add("_body", _body);
    fields.Add("_edge", _edge);
    fields.Add("_edgeShare", _edgeShare);
}

void UIToyButton::ShowPressed(bool pressed)
{
    const float drop = pressed ? _edgeShare : 0;
    _body->SetAnchors({0, _edgeShare - drop}, {1, 1 - drop});
    _body->SetOffsets(Vec2(0), Vec2(0));
    _edge->SetEnabled(!pressed);
}
