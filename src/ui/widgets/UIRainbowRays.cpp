/*
 * Works out rotation, hue and alpha from the real time since enabling, so each enabling starts the
 * fade and the turn anew.
 */
#include "ui/widgets/UIRainbowRays.h"

#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UIRainbowRays::ListFields(FieldList& fields)
{
    fields.Add("_spinSpeed", _spinSpeed);
    fields.Add("_hueSpeed", _hueSpeed);
    fields.Add("_saturation", _saturation);
    fields.Add("_alpha", _alpha);
    fields.Add("_fadeIn", _fadeIn);
}

void UIRainbowRays::Awake()
{
    _image = GetNode().Get<Image>();
}

void UIRainbowRays::Update()
{
    ShowAt(_time + Time::RealDelta());
}

void UIRainbowRays::ShowAt(float time)
{
    _time = time;
    GetNode().SetRotation(time * _spinSpeed);
    // By default 0.4 seconds give 0.4 * 0.5 = 0.2. A fade of zero shows the full alpha at once.
    const float alpha = _fadeIn > 0 ? _alpha * Clamp01(time / _fadeIn) : _alpha;
    // At the default speed the hue comes full circle in 1 / 0.12, about 8.3 seconds.
    _image->SetColor(Color::FromHsv(Repeat(time * _hueSpeed, 1), _saturation, 1).WithAlpha(alpha));
}
