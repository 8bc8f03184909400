/*
 * Derives the node's scale and rotation from one running time, counted in real seconds since the
 * component was enabled. The pose builds on a base scale that is read in Awake and OnPlaced and
 * put back on disabling.
 */
#include "ui/widgets/UIAttention.h"

#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UIAttention::ListFields(FieldList& fields)
{
    fields.Add("_breathPeriod", _breathPeriod);
    fields.Add("_breathScale", _breathScale);
    fields.Add("_firstJumpDelay", _firstJumpDelay);
    fields.Add("_jumpInterval", _jumpInterval);
    fields.Add("_jumpDuration", _jumpDuration);
    fields.Add("_jumpScale", _jumpScale);
    fields.Add("_wiggleAngle", _wiggleAngle);
}

void UIAttention::Awake()
{
    _baseScale = GetNode().Scale();
}

void UIAttention::OnPlaced()
{
    _baseScale = GetNode().Scale();
}

void UIAttention::OnDisable()
{
    GetNode().SetScale(_baseScale);
    GetNode().SetRotation(0);
}

void UIAttention::Update()
{
    ShowAt(_time + Time::RealDelta());
}

void UIAttention::ShowAt(float time)
{
    _time = time;
    const float breath = 0.5f - 0.5f * std::cos(Tau * time / _breathPeriod);

    // Between jumps the progress rests at 1, where nothing of a jump is left.
    const float sinceFirst = time - _firstJumpDelay;
    // With the defaults, a time of 3.05 is 2.75 after the first jump, which repeats to 0.35 and
    // gives 0.5, halfway through the second jump.
    const float progress = sinceFirst < 0 ? 1 : Clamp01(Repeat(sinceFirst, _jumpInterval) / _jumpDuration);
    const float angle = progress * Pi;
    // Brings the lift, squash and wiggle down to zero by the end of a jump, so that it ends
    // without a snap.
    const float decay = 1 - progress;
    const float lift = decay * std::sin(angle);
    const float squash = decay * std::sin(2 * angle) * 0.06f;

    // Halfway through a jump the lift is 0.5, so the default jump scale of 1.18 adds a factor of
    // 1.09 to the breath.
    const float size = Lerp(1, _breathScale, breath) * Lerp(1, _jumpScale, lift);
    GetNode().SetScale(_baseScale * size * Vec2(1 - squash, 1 + squash));
    GetNode().SetRotation(decay * std::sin(6 * angle) * _wiggleAngle);
}
