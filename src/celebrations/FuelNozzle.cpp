/*
 * Carries a nozzle between holster and tank, with a hose that follows and drops that fall. Build
 * has to come first, since the other movements use the nozzle it creates. Each Update moves the
 * nozzle, lays the hose to its new grip and advances the drops that Drip has added.
 */
#include "celebrations/FuelNozzle.h"

#include "celebrations/Motion.h"
#include "engine/base/Random.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float DropInterval = 0.06f;

} // namespace

void FuelNozzle::ListFields(FieldList& fields)
{
    fields.Add("_hoseColor", _hoseColor);
    fields.Add("_hoseWidth", _hoseWidth);
    fields.Add("_nozzleSprite", _nozzleSprite);
    fields.Add("_nozzleSize", _nozzleSize);
    fields.Add("_nozzleTip", _nozzleTip);
    fields.Add("_nozzleGrip", _nozzleGrip);
    fields.Add("_nozzleGripAxis", _nozzleGripAxis);
    fields.Add("_nozzleAngle", _nozzleAngle);
    fields.Add("_dropSprite", _dropSprite);
    fields.Add("_dropColor", _dropColor);
}

void FuelNozzle::Build(Node& stage, Vec2 hoseStart, Vec2 holster)
{
    _hoseStart = hoseStart;
    _holster = holster;
    _hose.Build(stage, _hoseColor, _hoseWidth);

    // Created after the hose, so that it lies over it; BringToFront keeps the same order.
    _nozzle = UIPooledImage::Create(stage, _nozzleSprite, Color::White, Vec2(_nozzleSize));
    _nozzle->Image().SetPreserveAspect(true);
    Node& rect = _nozzle->Rect();
    rect.SetName("Nozzle");
    rect.SetAnchor({0, 0});
    rect.SetPosition(holster);
    rect.SetScale({-1, 1});
    rect.SetRotation(_nozzleAngle);
    LayHose();
}

void FuelNozzle::BringToFront()
{
    _hose.Rect().SetAsLastSibling();
    _nozzle->Rect().SetAsLastSibling();
}

void FuelNozzle::Update(std::optional<Vec2> tank, float dt)
{
    // The tip has to meet the tank, so its offset from the nozzle's centre is taken off the
    // target.
    const Vec2 target = tank ? *tank - OnNozzle(_nozzleTip) : _holster;
    _nozzle->Rect().SetPosition(Chase(_nozzle->Rect().Position(), target, 10, dt));
    LayHose();
    _drops.Update(dt);
}

// The hose hangs down from the pump and comes up into the grip.
void FuelNozzle::LayHose()
{
    const Vec2 grip = _nozzle->Rect().Position() + OnNozzle(_nozzleGrip);
    // The slack sets how far both bending points stand off, and so how deep the hose sags: a
    // distance of 400 gives 210.
    const float slack = 0.45f * Distance(_hoseStart, grip) + 30;
    const Vec2 outOfGrip = Rotated(Normalized(_nozzleGripAxis), _nozzleAngle);
    _hose.Lay({_hoseStart, _hoseStart - slack * Vec2(0.2f, 1), grip + slack * outOfGrip, grip});
}

void FuelNozzle::Drip(float dt)
{
    if (!Every(DropInterval, _dropTimer, dt))
        return;
    const float side = Random::Range(18, 28);
    const Vec2 at = Tip() + 8.f * Random::InsideUnitCircle();
    const Vec2 velocity{Random::Range(-30, 30), -Random::Range(120, 220)};
    // The drops belong to the nozzle's parent, so they fall freely instead of swinging along with
    // the nozzle.
    _drops.Spawn(*_nozzle->Rect().Parent(), _dropSprite, _dropColor, side, at, velocity,
                 Tip().y - Random::Range(30, 60));
}
