/*
 * Adds a sine wave over real time to a resting position, which is read on enabling and on
 * placement and put back on disabling, so that stopping in mid-wave does not shift the rest.
 */
#include "ui/widgets/UIBob.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UIBob::ListFields(FieldList& fields)
{
    fields.Add("_amplitude", _amplitude);
    fields.Add("_period", _period);
}

void UIBob::Awake()
{
    _phase = Random::Value() * Tau;
}

void UIBob::OnEnable()
{
    _basePosition = GetNode().Position();
}

void UIBob::OnPlaced()
{
    _basePosition = GetNode().Position();
}

void UIBob::OnDisable()
{
    GetNode().SetPosition(_basePosition);
}

void UIBob::Update()
{
    if (_period <= 0)
        return;
    // Runs from 0 to 1, so an amplitude of 20 gives offsets from 0 to 20.
    const float wave = 0.5f + 0.5f * std::sin(Tau * Time::RealNow() / _period + _phase);
    GetNode().SetPosition(_basePosition + Vec2(0, wave * _amplitude));
}
