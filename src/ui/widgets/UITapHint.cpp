/*
 * Computes the whole pose of the hand, touch mark and ripple afresh from one clock. Update
 * advances that clock, and Apply moves the hint to its target and then poses it for either tapping
 * or dragging. Follow and SetDragging also call Apply, so their effect shows without waiting for
 * the next Update.
 */
#include "ui/widgets/UITapHint.h"

#include "engine/base/Easing.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Template.h"
#include "ui/UIGui.h"

namespace {

void ShowWhite(Image& image, float scale, float alpha)
{
    image.GetNode().SetScale(scale);
    image.SetColor(Color::White.WithAlpha(alpha));
}

} // namespace

UITapHint& UITapHint::Create(Node& parent)
{
    return UIGui::Instance()->TapHintTemplate()->Instantiate<UITapHint>(parent);
}

void UITapHint::ListFields(FieldList& fields)
{
    fields.Add("_handGroup", _handGroup);
    fields.Add("_ripple", _ripple);
    fields.Add("_touch", _touch);
    fields.Add("_cycleDuration", _cycleDuration);
    fields.Add("_approachEnd", _approachEnd);
    fields.Add("_pressEnd", _pressEnd);
    fields.Add("_pressDown", _pressDown);
    fields.Add("_pressUp", _pressUp);
    fields.Add("_approachOffset", _approachOffset);
    fields.Add("_pressScale", _pressScale);
    fields.Add("_pressTilt", _pressTilt);
    fields.Add("_rippleDuration", _rippleDuration);
    fields.Add("_rippleAlpha", _rippleAlpha);
    fields.Add("_touchAlpha", _touchAlpha);
    fields.Add("_dragScale", _dragScale);
    fields.Add("_dragPush", _dragPush);
    fields.Add("_dragPushSpeed", _dragPushSpeed);
    fields.Add("_dragRippleCycle", _dragRippleCycle);
    fields.Add("_dragRippleAlpha", _dragRippleAlpha);
    fields.Add("_dragTouchAlpha", _dragTouchAlpha);
}

void UITapHint::Follow(Node& target)
{
    _target = target;
    Apply();
}

void UITapHint::SetDragging(bool dragging)
{
    _dragging = dragging;
    _time = 0;
    Apply();
}

void UITapHint::Update()
{
    _time += Time::RealDelta();
    Apply();
}

void UITapHint::Apply()
{
    // Without a target the hint stays where its parent put it.
    if (_target)
        GetNode().SetWorldPosition(_target->WorldPosition());
    if (_dragging)
        ApplyDrag();
    else
        ApplyTap();
}

void UITapHint::ApplyTap()
{
    // The place in the cycle from 0 to 1, which makes the other times shares of the cycle's
    // length.
    const float t = Repeat(_time, _cycleDuration) / _cycleDuration;
    // Rises to 1 as the hand arrives and falls back to 0 as it leaves. By default it arrives by
    // 0.45 s, stays until 0.9 s and is away again at 1.5 s.
    const float come = SmoothStep(InverseLerp(0, _approachEnd, t)) - SmoothStep(InverseLerp(_pressEnd, 1, t));
    const float phase = InverseLerp(_approachEnd, _pressEnd, t);
    // A product of going down and coming up. Within the default press of 0.45 s, the finger takes
    // 0.135 s to go down and the last 0.135 s to lift.
    const float press = SmoothStep(phase / _pressDown) * (1 - SmoothStep((phase - (1 - _pressUp)) / _pressUp));

    _handGroup->SetPosition(_approachOffset * (1 - come));
    _handGroup->SetScale(1 - press * _pressScale);
    _handGroup->SetRotation(press * _pressTilt);
    ShowWhite(*_touch, 0.5f + 0.5f * press, press * _touchAlpha);

    // Starts as the hand arrives and runs in seconds, not shares, so it outlasts the press: from
    // 0.45 s to 1.15 s by default. Clamped at 1 it is fully transparent until the next tap.
    const float ripple = Clamp01(Repeat(_time - _cycleDuration * _approachEnd, _cycleDuration) / _rippleDuration);
    ShowWhite(*_ripple, 0.25f + 0.75f * ripple, (1 - ripple) * _rippleAlpha);
}

void UITapHint::ApplyDrag()
{
    // Swings between 0 and 1, so the default scale breathes between 0.9 and 0.85.
    const float push = 0.5f + 0.5f * std::sin(_time * _dragPushSpeed);
    _handGroup->SetPosition({0, 0});
    _handGroup->SetScale(_dragScale - push * _dragPush);
    _handGroup->SetRotation(push * _pressTilt * 0.5f);
    ShowWhite(*_touch, 1, _dragTouchAlpha);

    const float ripple = Repeat(_time, _dragRippleCycle) / _dragRippleCycle;
    ShowWhite(*_ripple, 0.25f + 0.55f * ripple, (1 - ripple) * _dragRippleAlpha);
}
