/*
 * One clock, set to zero on enable and moved on by real frame time, drives both alpha and scale.
 */
#include "ui/widgets/UISoftAppear.h"

#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UISoftAppear::ListFields(FieldList& fields)
{
    fields.Add("_duration", _duration);
    fields.Add("_delay", _delay);
    fields.Add("_startScale", _startScale);
}

void UISoftAppear::Awake()
{
    _group = GetNode().GetOrAdd<CanvasGroup>();
}

void UISoftAppear::OnEnable()
{
    _time = 0;
    // With no time to appear in, no later frame would show it.
    Show(_delay + _duration > 0 ? 0 : 1);
}

void UISoftAppear::Update()
{
    // The last step may overshoot; Clamp01 then lands on exactly 1.
    if (_time >= _delay + _duration)
        return;
    _time += Time::RealDelta();
    Show(_duration > 0 ? Clamp01((_time - _delay) / _duration) : 1);
}

void UISoftAppear::Show(float progress)
{
    // A sine quarter wave starts fast and settles gently: half the time gives a share of about
    // 0.71, so a scale of about 0.96 from 0.85.
    const float share = std::sin(progress * Pi / 2);
    _group->SetAlpha(share);
    GetNode().SetScale(Lerp(_startScale, 1, share));
}
