/*
 * Turns the pointer's place on the track into a value and shows it by moving the anchors of the
 * fill and the handle. Code and pointer alike go through SetValueWithoutNotify, which clamps;
 * SetValue adds the event.
 */
#include "engine/canvas/Slider.h"

#include "engine/scene/FieldList.h"

namespace {

void AnchorAcross(Node& node, float left, float right)
{
    node.SetAnchors({left, node.AnchorMin().y}, {right, node.AnchorMax().y});
}

} // namespace

void Slider::ListFields(FieldList& fields)
{
    Control::ListFields(fields);
    fields.Add("_value", _value);
    fields.Add("_fill", _fill);
    fields.Add("_handle", _handle);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so asking for 1.5 when the value is 1 raises nothing.
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Clamp01(value);
    if (_fill)
        AnchorAcross(*_fill, 0, _value);
    if (_handle)
        AnchorAcross(*_handle, _value, _value);
}

void Slider::OnEnable()
{
    Control::OnEnable();
    // Clamps and shows the value that the fields hold, without an event.
    SetValueWithoutNotify(_value);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    _pointerId = event.PointerId;
    Follow(event.Position);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (event.PointerId == _pointerId)
        Follow(event.Position);
}

void Slider::Follow(Vec2 point)
{
    if (!IsInteractable())
        return;
    // The handle's anchors are fractions of its parent, so the pointer has to be measured against
    // that same parent.
    const Node& track = _handle ? *_handle->Parent() : GetNode();
    SetValue(InverseLerp(track.Rect().x, track.Rect().Right(), track.InverseTransformPoint(point).x));
}
