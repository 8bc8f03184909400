/*
 * Brings rockets to a launch pad one after another, has each fuelled by holding a finger down, and
 * sends it up. _state picks the one step that Tick runs for the rocket, in the order arriving,
 * fueling, igniting, launching, and each step makes the change to the next itself. Tick then draws
 * the nozzle, bar, flame and smoke from what the step left behind. The last rocket launches the
 * special at lift-off, and its exit from the screen starts the finish.
 */
#include "celebrations/games/UIRocketLaunchCelebration.h"

#include "celebrations/Driving.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float ArrivingLean = 3;

} // namespace

void UIRocketLaunchCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_padAt", _padAt);
    fields.Add("_rocketSprites", _rocketSprites);
    fields.Add("_rocketSize", _rocketSize);
    fields.Add("_rocketCount", _rocketCount);
    fields.Add("_arriveSpeed", _arriveSpeed);
    fields.Add("_nozzleOffset", _nozzleOffset);
    fields.Add("_tank", _tank);
    fields.Add("_liftAcceleration", _liftAcceleration);
    fields.Add("_hoseStart", _hoseStart);
    fields.Add("_holster", _holster);
    _nozzle.ListFields(fields);
    fields.Add("_barSprite", _barSprite);
    fields.Add("_barSize", _barSize);
    fields.Add("_barBackColor", _barBackColor);
    fields.Add("_barFillColor", _barFillColor);
    fields.Add("_fillTime", _fillTime);
    fields.Add("_igniteTime", _igniteTime);
    fields.Add("_flameSprite", _flameSprite);
    fields.Add("_flameColor", _flameColor);
    fields.Add("_flameSize", _flameSize);
    fields.Add("_puffSprite", _puffSprite);
    fields.Add("_smokeColor", _smokeColor);
    fields.Add("_launchEffectTemplate", _launchEffectTemplate);
}

int UIRocketLaunchCelebration::SecretSlotsNeeded(std::string_view field) const
{
    return field == "_rocketSprites" ? 2 * _rocketCount : MagicCelebration::SecretSlotsNeeded(field);
}

void UIRocketLaunchCelebration::ReleaseAll()
{
    _nozzle.ReleaseAll();
    MagicCelebration::ReleaseAll();
}

void UIRocketLaunchCelebration::OnStart()
{
    Require(_rocketSprites, "_rocketSprites");
    RequireEffect(_launchEffectTemplate, "_launchEffectTemplate");

    const Rectangle backdrop = MakeBackdrop("Spaceport");
    _fireSparkles = &MakeSparkles(_flameColor);
    // The resting centre of a rocket. Set first, because the flame, the bar and the rocket's entry
    // are all placed from it.
    _stand = OnStage(_padAt) + Vec2(0, _rocketSize * _nozzleOffset);
    BuildEquipment();
    _nozzle.Build(GetNode(), backdrop.PointAt(_hoseStart), backdrop.PointAt(_holster));
    _hintAnchor = MakeAnchor(TankPoint());
    BringRocket();
}

void UIRocketLaunchCelebration::BuildEquipment()
{
    _flame = Place(_flameSprite, Color::Clear, Vec2(_rocketSize * _flameSize), _stand, true);
    // The pivot is at the flame's base, and the half turn points it down, so scaling stretches it
    // away from the rocket.
    _flame->Rect().SetPivot({0.5f, 0});
    _flame->Rect().SetRotation(180);

    const Vec2 barPoint = _stand + Vec2(0, _rocketSize / 2 + _barSize.y);
    _barBack = Place(_barSprite, Color::Clear, Vec2(_barSize.x), barPoint, true);
    _barFill = Place(_barSprite, Color::Clear, Vec2(_barSize.x), barPoint, true);
    _barFill->Image().SetFill(FillMethod::Horizontal, FillOrigin::Left);
}

void UIRocketLaunchCelebration::BringRocket()
{
    _rocket = Place(_spritePick.From(_rocketSprites), Color::White, Vec2(_rocketSize), {-_rocketSize, _stand.y});
    _state = RocketState::Arriving;
    // A new rocket starts with an empty bar and no flame, since both are drawn from these values.
    _fuel = _ignite = _speed = _puffTimer = 0;
    // The new picture is placed after the nozzle and would otherwise lie over it.
    _nozzle.BringToFront();
}

void UIRocketLaunchCelebration::Tick(float dt)
{
    if (_rocket) {
        switch (_state) {
        case RocketState::Arriving:
            Arrive(dt);
            break;
        case RocketState::Fueling:
            Fuel(dt);
            break;
        case RocketState::Igniting:
            Ignite(dt);
            break;
        case RocketState::Launching:
            Climb(dt);
            break;
        }
    }
    // Read after the step, so that in the frame the tank fills up the nozzle is already let go.
    const bool pumping = RocketIs(RocketState::Fueling) && Pressing();
    _nozzle.Update(pumping ? std::optional(TankPoint()) : std::nullopt, dt);
    TickBar(dt);
    TickFlame();
    TickPuffs(dt);
}

void UIRocketLaunchCelebration::Arrive(float dt)
{
    if (!BrakeTowards(_rocket->Rect(), _stand.x, _arriveSpeed, 400, ArrivingLean, dt))
        return;
    _rocket->Rect().SetPosition(_stand);
    _state = RocketState::Fueling;
    SetHint(_hintAnchor, true);
}

void UIRocketLaunchCelebration::Fuel(float dt)
{
    if (!Pressing())
        return;
    // Letting go keeps the fuel so far, so _fillTime counts only seconds of holding. The floor of
    // 0.1 keeps a zero time from dividing by zero.
    _fuel = Clamp01(_fuel + dt / std::max(_fillTime, 0.1f));
    _nozzle.Drip(dt);
    if (_fuel < 1)
        return;
    _state = RocketState::Igniting;
    SetHint(nullptr, false);
    Sparkles().Burst(TankPoint(), 6, 30);
    SoundService::Play(SoundService::Sound::Pop);
}

void UIRocketLaunchCelebration::Ignite(float dt)
{
    const float t = Time::Now();
    _ignite = Clamp01(_ignite + dt / std::max(_igniteTime, 0.1f));
    // The offset is worked out from _stand each frame, so the shaking grows without drifting, and
    // the unequal rates keep it off a straight line.
    _rocket->Rect().SetPosition(_stand + 7 * EaseIn(_ignite) * Vec2(std::sin(47 * t), std::sin(39 * t)));
    _rocket->Rect().SetRotation(2 * _ignite * std::sin(31 * t));
    // Smoke thickens with the burn: the gap between puffs is 0.14 - 0.045 = 0.095 seconds halfway
    // and 0.05 at the end.
    if (_ignite > 0.15f && Every(0.14f - 0.09f * _ignite, _puffTimer, dt)) {
        const float side = Random::Sign();
        const Vec2 velocity{side * Random::Range(120, 260), Random::Range(0, 40)};
        AddPuff(Random::Range(0.6f, 1), velocity);
    }
    if (_ignite >= 1)
        LiftOff();
}

void UIRocketLaunchCelebration::LiftOff()
{
    _state = RocketState::Launching;
    PlayEffect(_launchEffectTemplate, Exhaust(), 0.9f * _rocketSize, _smokeColor);
    _fireSparkles->Spawn(Exhaust(), 12, 0.12f * _rocketSize, 200, 420, -160);
    for (int i = 0; i < 8; ++i) {
        const Vec2 velocity{(i % 2 == 0 ? -1 : 1) * Random::Range(200, 420), Random::Range(-20, 80)};
        AddPuff(Random::Range(1, 1.6f), velocity);
    }
    SoundService::Play(SoundService::Sound::Place);
    if (IsLastRocket())
        LaunchSpecial(_stand);
}

void UIRocketLaunchCelebration::Climb(float dt)
{
    Node& rocket = _rocket->Rect();
    _speed += _liftAcceleration * dt;
    // Height adds up from frame to frame, while x is reckoned from _stand so that the tremble
    // cannot push the rocket off course.
    rocket.SetPosition({_stand.x + 3 * std::sin(43 * Time::Now()), rocket.Position().y + _speed * dt});
    rocket.SetRotation(0);
    if (Exhaust().y < ScreenTop() && Every(0.05f, _puffTimer, dt)) {
        const Vec2 velocity{Random::Range(-60, 60), -Random::Range(40, 120)};
        AddPuff(Random::Range(0.6f, 1), velocity);
    }

    // The flame hangs below the rocket, so the rocket is kept until that too has left the screen.
    // With a size of 400 and a flame of 0.5, the tip is 400 * (0.5 + 0.5) = 400 below its centre.
    const float flameTip = rocket.Position().y - _rocketSize * (0.5f + _flameSize);
    if (flameTip <= ScreenTop())
        return;
    Free(_rocket);
    if (IsLastRocket()) {
        StartRoutine(FinishRoutine(0.6f, 1.2f));
    } else {
        ++_index;
        BringRocket();
    }
}

void UIRocketLaunchCelebration::AddPuff(float scale, Vec2 velocity)
{
    UIPooledImage& puff = Place(_puffSprite, _smokeColor, Vec2(0.26f * _rocketSize * scale), Exhaust());
    puff.Rect().SetRotation(Random::Range(0, 360));
    _puffs.push_back({puff, Random::Range(0.7f, 1.1f), velocity});
}

void UIRocketLaunchCelebration::TickBar(float dt)
{
    const bool shown = RocketIs(RocketState::Fueling) || RocketIs(RocketState::Igniting);
    // The alpha lives in the image itself and fades from there. Dividing by the back's own alpha
    // gives the fill a share from 0 to 1: with a back of 0.5, an alpha of 0.25 draws the fill at
    // half.
    const float alpha = MoveTowards(_barBack->Image().GetColor().a, shown ? _barBackColor.a : 0, 4 * dt);
    _barBack->Image().SetColor(_barBackColor.WithAlpha(alpha));
    _barFill->Image().SetColor(_barFillColor.WithAlpha(alpha / std::max(_barBackColor.a, 0.01f)));
    _barFill->Image().SetFillAmount(_fuel);
}

void UIRocketLaunchCelebration::TickFlame()
{
    // Opaque from a third of the ignition on. _ignite stays at 1 during the climb, so the flame
    // keeps its full size there.
    _flame->Image().SetColor(_flameColor.WithAlpha(_rocket ? Clamp01(3 * _ignite) : 0));
    if (!_rocket)
        return;
    const float t = Time::Now();
    const float flicker = 1 + 0.12f * std::sin(37 * t) + 0.06f * std::sin(23 * t);
    _flame->Rect().SetPosition(Exhaust());
    // Length grows from nothing and width from half: at _ignite 0.5 the flame is 0.75 wide and 0.5
    // long before the flicker.
    _flame->Rect().SetScale(flicker * Vec2(0.5f + 0.5f * _ignite, _ignite));
}

void UIRocketLaunchCelebration::TickPuffs(float dt)
{
    AgeFleeting(_puffs, dt, [&](Fleeting& puff, float progress) {
        // Drag: a frame of 0.02 seconds keeps 95% of the speed. The puffs age on their own, so
        // they go on after their rocket has gone.
        puff.Velocity *= 1 - 2.5f * dt;
        puff.Image->Rect().Move(puff.Velocity * dt);
        puff.Image->Rect().SetScale(0.5f + 1.2f * progress);
        puff.Image->Image().SetColor(_smokeColor.Faded(1 - EaseIn(progress)));
    });
}
