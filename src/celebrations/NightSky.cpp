/*
 * Steps a veil's depth up after Fall and down after Lift; Fall must come first, since Update
 * colours its veil.
 */
#include "celebrations/NightSky.h"

namespace {

constexpr float FallTime = 0.5f;
constexpr float LiftTime = 0.6f;

} // namespace

void NightSky::Fall(Image& veil)
{
    _veil = veil;
    _color = veil.GetColor();
    veil.SetAlpha(0);
}

void NightSky::Update(float dt)
{
    _depth = Clamp01(_lifting ? _depth - dt / LiftTime : _depth + dt / FallTime);
    _veil->SetColor(_color.Faded(_depth));
}
