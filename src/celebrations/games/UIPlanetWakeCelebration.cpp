/*
 * Shows sleeping planets around a sun and wakes the one nearest to each tap, until all of them
 * circle and the sun blazes. OnStart builds the scene from back to front, one planet for each
 * orbit, and LayOut places what does not move by itself. Tick then animates each planet by its
 * state, with Doze or Circle. The last waking starts BlazeRoutine, whose _blaze value speeds up
 * the planets and the rays before the reward flies out. Stars, dots and rays all fade with the
 * depth of the sky.
 */
#include "celebrations/games/UIPlanetWakeCelebration.h"

#include "celebrations/Choosing.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float TrailInterval = 0.06f;
constexpr float BlazeTime = 0.8f;
constexpr int BurstCount = 6;

} // namespace

void UIPlanetWakeCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_skyColor", _skyColor);
    fields.Add("_starSprite", _starSprite);
    fields.Add("_starCount", _starCount);
    fields.Add("_sunSprite", _sunSprite);
    fields.Add("_sunSize", _sunSize);
    fields.Add("_center", _center);
    fields.Add("_raysSprite", _raysSprite);
    fields.Add("_raysColor", _raysColor);
    fields.Add("_orbits", _orbits);
    fields.Add("_orbitStretch", _orbitStretch);
    fields.Add("_dotSprite", _dotSprite);
    fields.Add("_dotsPerOrbit", _dotsPerOrbit);
    fields.Add("_dotSize", _dotSize);
    fields.Add("_dotColor", _dotColor);
    fields.Add("_orbitSpeed", _orbitSpeed);
    fields.Add("_planetSprites", _planetSprites);
    fields.Add("_planetSize", _planetSize);
    fields.Add("_sleepColor", _sleepColor);
    fields.Add("_moonSprite", _moonSprite);
    fields.Add("_moonSize", _moonSize);
    fields.Add("_trailColor", _trailColor);
    fields.Add("_wakeEffectTemplate", _wakeEffectTemplate);
}

int UIPlanetWakeCelebration::SecretSlotsNeeded(std::string_view field) const
{
    return field == "_planetSprites" ? 2 * CountOf(_orbits) : MagicCelebration::SecretSlotsNeeded(field);
}

void UIPlanetWakeCelebration::OnStart()
{
    Require(_orbits, "_orbits");
    // PutPlanetsToSleep divides by each radius, and OnOrbit by the last one.
    Require(AllOf(_orbits, [](float radius) { return radius > 0; }), "_orbits", "radii above zero");
    Require(_planetSprites, "_planetSprites");
    RequireEffect(_wakeEffectTemplate, "_wakeEffectTemplate");

    // Set before the first LayOut, so that its growth is 1 and the stars stay where they were
    // scattered.
    _laidOut = Size();
    _sky.Fall(MakeImage("Sky", nullptr, _skyColor, Size(), Size() / 2.f));
    ScatterStars();
    DotOrbits();
    _trail = &MakeSparkles(_trailColor);
    _rays = Place(_raysSprite, _raysColor, Vec2(2.2f * _sunSize), Center(), true);
    _sun = Place(_sunSprite, _raysColor.WithAlpha(1), Vec2(_sunSize), Center(), true);
    PutPlanetsToSleep();
    LayOut();
    RefreshHint();
}

void UIPlanetWakeCelebration::ScatterStars()
{
    for (int i = 0; i < _starCount; ++i) {
        const Vec2 at = OnStage({Random::Range(0.02f, 0.98f), Random::Range(0.04f, 0.96f)});
        _stars.emplace_back(MakeImage("Star", _starSprite, Color::White, Vec2(Random::Range(16, 34)), at));
        // Invisible at first, since Tick sets the alpha from the depth of the sky.
        _stars.back()->SetRenderAlpha(0);
    }
}

void UIPlanetWakeCelebration::DotOrbits()
{
    for (const float orbit : _orbits) {
        Planet& planet = _planets.emplace_back();
        planet.Orbit = orbit;
        // The dots start clear and without a place. LayOut gives them their positions and Tick
        // their colour.
        for (int i = 0; i < _dotsPerOrbit; ++i)
            planet.Dots.emplace_back(MakeImage("Dot", _dotSprite, Color::Clear, Vec2(_dotSize), {}));
    }
}

void UIPlanetWakeCelebration::PutPlanetsToSleep()
{
    Sprites pictures = _planetSprites;
    Random::Shuffle(pictures);
    for (int i = 0; i < CountOf(_planets); ++i) {
        Planet& planet = _planets[i];
        const bool odd = i % 2 == 1;
        const float aside = Random::Range(0.35f, 1.1f);
        // Even planets sleep to the right of the sun and odd ones to the left, each 0.35 to 1.1
        // radians above or below the level line, which spreads them over both sides.
        planet.Angle = (odd ? Pi : 0) + Random::Sign() * aside;
        // Outer planets turn more slowly, with the root of the radius: an orbit four times as wide
        // as the first gets half its speed.
        planet.Target = _orbitSpeed * std::sqrt(_orbits.front() / planet.Orbit);
        planet.Phase = Random::Range(0, 6);
        const Vec2 at = OnOrbit(planet, planet.Angle);
        // With more orbits than pictures, the last of the shuffled pictures is used again.
        planet.Image = Place(pictures[std::min(i, CountOf(pictures) - 1)], _sleepColor, Vec2(_planetSize), at, true);
        if (odd && _moonSprite)
            planet.Moon = Place(_moonSprite, Color::Clear, Vec2(_moonSize), at, true);
    }
}

void UIPlanetWakeCelebration::LayOut()
{
    // Stars have no orbit to be computed from, so their old positions are scaled by the change in
    // size. Planets need no step here, as every tick places them anew.
    const Vec2 growth = Size() / _laidOut;
    _laidOut = Size();
    _sky.Rect().SetSize(Size());
    _sky.Rect().SetPosition(Size() / 2.f);
    for (const auto& star : _stars)
        star->GetNode().SetPosition(star->GetNode().Position() * growth);
    for (const Planet& planet : _planets)
        for (int i = 0; i < _dotsPerOrbit; ++i)
            planet.Dots[i]->GetNode().SetPosition(OnOrbit(planet, Tau * i / _dotsPerOrbit));
    _sun->Rect().SetPosition(Center());
    _rays->Rect().SetPosition(Center());
}

Vec2 UIPlanetWakeCelebration::OnOrbit(const Planet& planet, float angle) const
{
    // On an upright screen the orbits narrow, so that no planet sleeps out of sight.
    const float room = std::min(Center().x, Size().x - Center().x) - _planetSize / 2;
    // Radii are fractions of the stage height, and the last orbit has to be the widest for this to
    // hold. With 300 units of room, a height of 1000 and a last orbit of 0.4, the stretch is at
    // most 300 / 400 = 0.75.
    const float stretch = std::min(_orbitStretch, room / (Size().y * _orbits.back()));
    return Center() + Direction(angle) * Vec2(stretch, 1) * (Size().y * planet.Orbit);
}

void UIPlanetWakeCelebration::RefreshHint()
{
    const Planet* sleeper = FindIf(_planets, std::mem_fn(&Planet::IsAsleep));
    SetHint(sleeper ? &sleeper->Image->Rect() : nullptr, false);
}

void UIPlanetWakeCelebration::OnPress(Vec2 at)
{
    // The tap need not hit a planet. Once all are awake none is found, so the blaze cannot be
    // started twice.
    Planet* planet = NearestThatIs(_planets, std::mem_fn(&Planet::IsAsleep), std::mem_fn(&Planet::Position), at);
    if (!planet)
        return;
    // This ends its sleep, and must come before RefreshHint and the check for remaining sleepers.
    planet->Awake = 0;
    PlayEffect(_wakeEffectTemplate, planet->Position(), 1.4f * _planetSize);
    Sparkles().Burst(planet->Position(), 8, 0.3f * _planetSize);
    SoundService::Play(SoundService::Sound::Pop);
    RefreshHint();
    if (!AnyOf(_planets, std::mem_fn(&Planet::IsAsleep)))
        StartRoutine(BlazeRoutine());
}

void UIPlanetWakeCelebration::Tick(float dt)
{
    if (Size() != _laidOut)
        LayOut();
    _sky.Update(dt);
    for (int i = 0; i < CountOf(_stars); ++i)
        _stars[i]->SetRenderAlpha(_sky.Depth() * (0.4f + 0.3f * std::sin(2.5f * Time::Now() + 2.1f * i)));
    TickSun(dt);

    // Asked once a frame for all planets, because a call for each would advance the shared timer
    // several times.
    const bool trailDue = Every(TrailInterval, _trailTimer, dt);
    for (Planet& planet : _planets) {
        if (planet.IsAsleep())
            Doze(planet, dt);
        else
            Circle(planet, dt, trailDue);
        // The dots of a woken orbit shine 2.2 times as strongly.
        for (const auto& dot : planet.Dots)
            dot->SetColor(_dotColor.Faded((planet.IsAsleep() ? 1 : 2.2f) * _sky.Depth()));
    }
}

void UIPlanetWakeCelebration::TickSun(float dt)
{
    if (_blazing)
        _blaze = Clamp01(_blaze + dt / BlazeTime);
    const float t = Time::Now();
    _sun->Rect().SetScale(1 + 0.04f * std::sin(2 * t) + 0.3f * _blaze);
    _sun->Rect().SetRotation(4 * std::sin(0.8f * t));
    // The turn is added up frame by frame because its speed rises from 12 to 60 degrees a second.
    // Computing it from the time would make the rays jump.
    _rays->Rect().SetRotation(_rays->Rect().Rotation() + (12 + 48 * _blaze) * dt);
    _rays->Rect().SetScale(1 + 0.06f * std::sin(3 * t) + 0.5f * _blaze);
    _rays->Image().SetColor(_raysColor.Faded((1 + 0.6f * _blaze) * _sky.Depth()));
}

void UIPlanetWakeCelebration::Doze(Planet& planet, float dt)
{
    // A tap on a sleeper under the buttons would press one of them, so it drifts on along its orbit.
    if (HudRect().Grown(_planetSize / 2).Contains(OnOrbit(planet, planet.Angle)))
        planet.Angle += _orbitSpeed * dt;

    const float t = Time::Now();
    Node& rect = planet.Image->Rect();
    // The bob is added to the picture only, so the angle stays put and waking starts from the same
    // place.
    rect.SetPosition(OnOrbit(planet, planet.Angle) + Vec2(0, 6 * std::sin(1.1f * t + planet.Phase)));
    rect.SetScale(1 + 0.03f * std::sin(1.5f * t + planet.Phase));
    rect.SetRotation(5 * std::sin(0.7f * t + planet.Phase));
}

void UIPlanetWakeCelebration::Circle(Planet& planet, float dt, bool trailDue)
{
    planet.Awake += dt;
    // The speed eases towards its target rather than jumping to it, and a full blaze doubles that
    // target.
    planet.Speed = Lerp(planet.Speed, planet.Target * (1 + _blaze), FollowShare(1.5f, dt));
    planet.Angle += planet.Speed * dt;
    const Vec2 at = OnOrbit(planet, planet.Angle);

    Node& rect = planet.Image->Rect();
    // The first half second adds a hop of up to 40 units, while the planet pops up in size and
    // gains its colour.
    rect.SetPosition(at + Vec2(0, 40 * Arch(planet.Awake / 0.5f)));
    rect.SetScale(1.1f * BackOut(planet.Awake / 0.4f));
    rect.SetRotation(-30 * planet.Awake);
    planet.Image->Image().SetColor(Lerp(_sleepColor, Color::White, planet.Awake / 0.3f));
    // The trail waits until the colour has fully changed, and starts from the orbit rather than
    // from the hop.
    if (trailDue && planet.Awake > 0.3f)
        _trail->Spawn(at, 1, 0.2f * _planetSize, 10, 40, 20);
    if (planet.Moon)
        CircleMoon(planet, at);
}

void UIPlanetWakeCelebration::CircleMoon(Planet& planet, Vec2 around)
{
    // Squeezing the circle to 0.78 by 0.36 planet sizes makes it look tilted. The lower half
    // counts as the near side.
    const Vec2 side = Direction(3 * planet.Awake + planet.Phase);
    Node& moon = planet.Moon->Rect();
    moon.SetPosition(around + side * Vec2(0.78f, 0.36f) * _planetSize);
    planet.Moon->Image().SetColor(Color::White.WithAlpha(InverseLerp(0.3f, 0.7f, planet.Awake)));

    const int planetPlace = planet.Image->Rect().SiblingIndex();
    const bool onNearSide = side.y < 0;
    // The order changes only when the moon crosses between the near and far side. Taking the
    // planet's index works both ways: a moon at 7 that goes behind a planet at 6 takes 6 and
    // pushes the planet up.
    if (onNearSide != (moon.SiblingIndex() > planetPlace))
        moon.SetSiblingIndex(planetPlace);
}

Routine UIPlanetWakeCelebration::BlazeRoutine()
{
    // Leaves time for the last planet's hop of half a second to end.
    co_await WaitSeconds(0.6f);
    _blazing = true;
    SoundService::Play(SoundService::Sound::Place);
    for (int i = 0; i < BurstCount; ++i) {
        const Vec2 at = OnStage({Random::Range(0.15f, 0.85f), Random::Range(0.3f, 0.9f)});
        Sparkles().Spawn(at, 12, 20, 200, 420, 60);
        _trail->Spawn(at, 8, 20, 150, 320, 60);
        SoundService::Play(SoundService::Sound::Click);
        co_await WaitSeconds(0.22f);
    }

    // The reward leaves after the six bursts, about 1.9 seconds after the last tap.
    LaunchSpecial(Center() + Vec2(0, 0.2f * _sunSize));
    co_await WaitSeconds(1.4f);
    // The sky stays until the reward is gone, so that it does not lose its backdrop on the way.
    while (HasSpecial())
        co_await NextFrame();
    _sky.Lift();
    StartRoutine(FinishRoutine(0, 0.8f));
}
