/*
 * Runs a tap-driven scene in which a wand changes a pumpkin, then each mouse, and a last tap sends
 * the team off. _things holds them in order with the pumpkin first, and _next says which one a tap
 * is for; past the end it wraps back to the carriage. A press starts a coroutine that changes
 * sizes, sprites and flags over several frames. Tick places everything anew each frame from those
 * values, so the routines leave the positions to it.
 */
#include "celebrations/games/UIPumpkinCelebration.h"

#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float ShrinkTime = 0.12f;
constexpr float GrowTime = 0.35f;
constexpr float ReinGrowTime = 0.3f;
constexpr float SwingTime = 0.4f;

} // namespace

void UIPumpkinCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_pumpkinSprite", _pumpkinSprite);
    fields.Add("_carriageSprite", _carriageSprite);
    fields.Add("_mouseSprite", _mouseSprite);
    fields.Add("_horseSprite", _horseSprite);
    fields.Add("_pumpkinSize", _pumpkinSize);
    fields.Add("_carriageSize", _carriageSize);
    fields.Add("_mouseSize", _mouseSize);
    fields.Add("_horseSize", _horseSize);
    fields.Add("_groundY", _groundY);
    fields.Add("_carriageX", _carriageX);
    fields.Add("_carriageDrop", _carriageDrop);
    fields.Add("_horseX", _horseX);
    fields.Add("_magicEffectTemplate", _magicEffectTemplate);
    fields.Add("_reinFrom", _reinFrom);
    fields.Add("_reinTo", _reinTo);
    fields.Add("_reinColor", _reinColor);
    fields.Add("_reinWidth", _reinWidth);
    fields.Add("_wandSprite", _wandSprite);
    fields.Add("_wandSize", _wandSize);
    fields.Add("_wandTilt", _wandTilt);
    fields.Add("_rideSpeed", _rideSpeed);
}

void UIPumpkinCelebration::OnStart()
{
    Require(_wandSprite, "_wandSprite");
    RequireEffect(_magicEffectTemplate, "_magicEffectTemplate");

    MakeBackdrop("Village");
    // The carriage has to go in first, as Carriage() is the front of the list and the wand is
    // placed beside it.
    AddThing(_carriageX, _pumpkinSprite, _pumpkinSize, _carriageSprite, _carriageSize);
    for (const float x : _horseX)
        AddThing(x, _mouseSprite, _mouseSize, _horseSprite, _horseSize);
    _wand =
        Place(_wandSprite, Color::White, _wandSprite->SizeForHeight(_wandSize), WandSpotOf(Carriage()), true).Rect();
    _wand->SetPivot({0.5f, 0});
    SetHint(NextThing().Image->Rect(), false);
}

void UIPumpkinCelebration::AddThing(float x, Ref<Sprite> before, float size, Ref<Sprite> after, float afterSize)
{
    // CenterOf reads X and Size, so both must be set before Place. Things are added only at the
    // start, which is what lets the routines keep a Thing& across their waits.
    Thing& thing = _things.emplace_back();
    thing.After = after;
    thing.AfterSize = afterSize;
    thing.Size = size;
    thing.X = x * Size().x;
    thing.Phase = Random::Range(0, 6);
    thing.Image = Place(before, Color::White, Vec2(size), CenterOf(thing), true);
}

Vec2 UIPumpkinCelebration::CenterOf(const Thing& thing) const
{
    // Half the size stands the picture on the ground line. By default the pumpkin's centre is 430
    // / 2 = 215 above it, and the carriage's 610 / 2 - 33 = 272.
    const float drop = thing.Changed && &thing == &_things.front() ? _carriageDrop : 0;
    return {thing.X, Size().y * _groundY + thing.Size / 2 - drop};
}

Vec2 UIPumpkinCelebration::WandSpotOf(const Thing& thing) const
{
    return CenterOf(thing) + thing.Size / 2 + Vec2(60, 0);
}

void UIPumpkinCelebration::OnPress(Vec2)
{
    // Taps during a change are dropped, not queued. With two mice, _next runs 0, 1, 2 for changes,
    // and at 3 the ride starts.
    if (!_busy && !_opened)
        StartRoutine(_next < _things.size() ? ChangeRoutine() : RideRoutine());
}

Routine UIPumpkinCelebration::ChangeRoutine()
{
    Thing& thing = NextThing();
    _busy = true;
    _wandSwing = 0;
    co_await WaitSeconds(0.15f);

    PlayEffect(_magicEffectTemplate, CenterOf(thing), 1.2f * thing.Size);
    Sparkles().Burst(CenterOf(thing), 10, 0.3f * thing.Size);
    SoundService::Play(SoundService::Sound::Pop);
    co_await ShrinkAndSwap();

    if (&thing != &Carriage())
        Harness(thing);
    SoundService::Play(SoundService::Sound::Place);
    // _next moves on only now because ShrinkAndSwap finds its thing through NextThing() too. No
    // wait separates these lines, so no press comes between them.
    _busy = false;
    ++_next;
    SetHint(NextThing().Image->Rect(), false);
}

Routine UIPumpkinCelebration::ShrinkAndSwap()
{
    Thing& thing = NextThing();
    Node& node = thing.Image->Rect();
    for (float time = 0; time < ShrinkTime; time += Time::Delta()) {
        node.SetScale(Lerp(1, 0.2f, time / ShrinkTime));
        co_await NextFrame();
    }
    // The swap happens at a fifth of full size, where it shows least. Changed and Size go together
    // because CenterOf uses both.
    thing.Changed = true;
    thing.Size = thing.AfterSize;
    thing.Image->Image().SetSprite(thing.After);
    node.SetSize(Vec2(thing.Size));
    for (float time = 0; time < GrowTime; time += Time::Delta()) {
        node.SetScale(Lerp(0.2f, 1, BackOut(time / GrowTime)));
        co_await NextFrame();
    }
    node.SetScale(1);
}

void UIPumpkinCelebration::Harness(Thing& horse)
{
    horse.Rein = MakeImage("Rein", nullptr, _reinColor, {0, _reinWidth}, CenterOf(horse)).GetNode();
    horse.Rein->SetPivot({0, 0.5f});
    horse.Rein->SetSiblingIndex(Carriage().Image->Rect().SiblingIndex()); // behind the whole team
}

Routine UIPumpkinCelebration::RideRoutine()
{
    // Set before the first wait, so that no further tap can start a second ride.
    _opened = true;
    SetHint(nullptr, false);
    _wandSwing = 0;
    const Vec2 door = CenterOf(Carriage());
    Sparkles().Burst(door, 12, 0.3f * Carriage().Size);
    PlayEffect(_magicEffectTemplate, door, Carriage().Size);
    SoundService::Play(SoundService::Sound::Pop);
    LaunchSpecial(door);
    co_await WaitSeconds(0.8f);

    _riding = true;
    SoundService::Play(SoundService::Sound::Place);
    StartRoutine(FinishRoutine(2, 1.2f));
}

void UIPumpkinCelebration::Tick(float dt)
{
    if (_riding) {
        _rideVelocity = MoveTowards(_rideVelocity, _rideSpeed, 1.5f * _rideSpeed * dt);
        _rideX += _rideVelocity * dt;
    }
    for (Thing& thing : _things) {
        // The carriage is first in the list, so its new position is ready when the reins are drawn
        // from it.
        Bounce(thing);
        if (thing.Rein)
            StretchRein(thing, dt);
    }
    MoveWand(dt);
}

void UIPumpkinCelebration::Bounce(Thing& thing)
{
    const float t = Time::Now();
    const auto hop = [&](float height, float rate) { return height * std::abs(std::sin(rate * t + thing.Phase)); };
    const float lift = _riding ? hop(18, 12) : thing.Changed ? hop(8, 3) : hop(5, 5);
    thing.Image->Rect().SetPosition(CenterOf(thing) + Vec2(_rideX, lift));
    if (!_busy || &thing != &NextThing())
        thing.Image->Rect().SetRotation(2 * std::sin(2 * t + thing.Phase));
}

void UIPumpkinCelebration::StretchRein(Thing& horse, float dt)
{
    horse.ReinGrow = MoveTowards(horse.ReinGrow, 1, dt / ReinGrowTime);
    const Vec2 start = Carriage().Image->Rect().Position() + _reinFrom * Carriage().Size;
    const Vec2 span = horse.Image->Rect().Position() + _reinTo * horse.Size - start;
    horse.Rein->SetPosition(start);
    horse.Rein->SetSize({Length(span) * horse.ReinGrow, _reinWidth});
    horse.Rein->SetRotation(Degrees(AngleOf(span)));
}

void UIPumpkinCelebration::MoveWand(float dt)
{
    const float t = Time::Now();
    // CenterOf leaves out _rideX, so during the ride the wand rises 400 above the place the
    // carriage left instead of following it.
    const Vec2 target = WandSpotOf(NextThing()) + Vec2(0, _riding ? 400 : 0);
    _wand->SetPosition(Chase(_wand->Position(), target, 6, dt) + Vec2(0, 0.6f * std::sin(2.5f * t)));

    float tilt = _wandTilt + 6 * std::sin(1.8f * t);
    if (_wandSwing) {
        const float swung = (*_wandSwing += dt) / SwingTime;
        // One full sine wave that dies away: a quarter in, the tilt gains 0.75 * 35 = 26 degrees,
        // and at three quarters it loses 0.25 * 35 = 9.
        tilt += (1 - swung) * 35 * std::sin(Tau * swung);
        if (swung < 1)
            Sparkles().Burst(_wand->Position() + Rotated({0, 0.88f * _wandSize}, tilt), 1, 10);
        else
            _wandSwing.reset();
    }
    _wand->SetRotation(tilt);
}
