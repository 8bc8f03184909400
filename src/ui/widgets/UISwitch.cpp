/*
 * Polls the Toggle and moves a single position between 0 (off) and 1 (on), from which both the
 * knob's place and the track's colour are worked out.
 */
#include "ui/widgets/UISwitch.h"

#include "engine/base/Easing.h"
#include "engine/base/Time.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/FieldList.h"

void UISwitch::ListFields(FieldList& fields)
{
    fields.Add("_knob", _knob);
    fields.Add("_track", _track);
    fields.Add("_offColor", _offColor);
    fields.Add("_onColor", _onColor);
    fields.Add("_speed", _speed);
}

void UISwitch::Awake()
{
    _toggle = GetNode().Get<Toggle>();
}

void UISwitch::OnEnable()
{
    // Jumps to the present state, so a switch that opens already on does not slide.
    MoveKnob(Target());
}

void UISwitch::Update()
{
    // At the default speed of 8 a full slide takes an eighth of a second.
    if (!Approximately(_position, Target()))
        MoveKnob(MoveTowards(_position, Target(), _speed * Time::RealDelta()));
}

float UISwitch::Target() const
{
    return _toggle->IsOn() ? 1 : 0;
}

void UISwitch::MoveKnob(float position)
{
    _position = position;
    const float share = SmoothStep(position);
    _knob->SetAnchors({share, _knob->AnchorMin().y}, {share, _knob->AnchorMax().y});
    // The anchors alone carry the knob sideways, so its x offset must be zero.
    _knob->SetPosition({0, _knob->Position().y});
    _track->SetColor(Lerp(_offColor, _onColor, share));
}
