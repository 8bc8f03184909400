/*
 * Derives one beat from real time and applies it to the node's scale and, if the node has a
 * Graphic, to its alpha. Pulses of equal period and offset swell together, since they share the
 * clock.
 */
#include "ui/widgets/UIPulse.h"

#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UIPulse::ListFields(FieldList& fields)
{
    fields.Add("_period", _period);
    fields.Add("_scaleMax", _scaleMax);
    fields.Add("_alphaMin", _alphaMin);
    fields.Add("_phaseOffset", _phaseOffset);
}

void UIPulse::Awake()
{
    _renderer = GetNode().TryGet<Graphic>();
    _baseScale = GetNode().Scale();
}

void UIPulse::OnPlaced()
{
    _baseScale = GetNode().Scale();
}

void UIPulse::OnDisable()
{
    GetNode().SetScale(_baseScale);
}

void UIPulse::Update()
{
    if (_period <= 0)
        return;
    // Goes from 0 to 1 in half a period and back in the other half; by default scale 1.25 meets
    // alpha 1, and scale 1 meets alpha 0.9.
    const float beat = 0.5f - 0.5f * std::cos(Tau * (Time::RealNow() + _phaseOffset) / _period);
    GetNode().SetScale(_baseScale * Lerp(1, _scaleMax, beat));
    if (_renderer)
        _renderer->SetRenderAlpha(Lerp(_alphaMin, 1, beat));
}
