/*
 * Steers a carpet towards the finger and lets it gather circling lanterns until the last one
 * releases the reward. Each tick moves the carpet first, then tests the lanterns against its new
 * position, then moves the hint. A gathered lantern stays in the list while it floats away, and
 * SpawnLantern replaces it as long as the total allows. _spawned and _taken both run up to
 * _lanternCount, and reaching it with _taken starts the finish.
 */
#include "celebrations/games/UIMagicCarpetCelebration.h"

#include "celebrations/Choosing.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float AppearTime = 0.35f;
constexpr float FloatAwayTime = 0.6f;
constexpr int PlaceTries = 16;

} // namespace

void UIMagicCarpetCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_carpetSprite", _carpetSprite);
    fields.Add("_carpetSize", _carpetSize);
    fields.Add("_carpetStart", _carpetStart);
    fields.Add("_followSharpness", _followSharpness);
    fields.Add("_maxTilt", _maxTilt);
    fields.Add("_flyArea", _flyArea);
    fields.Add("_lanternSprite", _lanternSprite);
    fields.Add("_lanternSize", _lanternSize);
    fields.Add("_glowSprite", _glowSprite);
    fields.Add("_glowColor", _glowColor);
    fields.Add("_lanternCount", _lanternCount);
    fields.Add("_lanternsAtOnce", _lanternsAtOnce);
    fields.Add("_lanternArea", _lanternArea);
    fields.Add("_lanternSpeed", _lanternSpeed);
    fields.Add("_lanternCircle", _lanternCircle);
    fields.Add("_spawnClearance", _spawnClearance);
    fields.Add("_collectEffectTemplate", _collectEffectTemplate);
}

void UIMagicCarpetCelebration::OnStart()
{
    Require(_carpetSprite, "_carpetSprite");
    Require(_lanternSprite, "_lanternSprite");
    RequireEffect(_collectEffectTemplate, "_collectEffectTemplate");
    Require(_lanternCount > 0, "_lanternCount", "at least 1");
    Require(_lanternsAtOnce > 0, "_lanternsAtOnce", "at least 1");
    // Circle divides by this radius to get the turning speed.
    Require(_lanternCircle > 0, "_lanternCircle", "more than 0");

    MakeBackdrop("Night");
    // The position and the carpet node must exist before the first SpawnLantern, which measures
    // distances from _carpetAt and brings _carpet to the front.
    _carpetAt = _target = OnStage(AcrossSeen(_carpetStart));
    _carpet =
        MakeImage("Carpet", _carpetSprite, Color::White, _carpetSprite->SizeForWidth(_carpetSize), _carpetAt).GetNode();
    for (int i = 0; i < _lanternsAtOnce; ++i)
        SpawnLantern();
    _hintAnchor = MakeAnchor(_carpetAt);
    SetHint(_hintAnchor, true);
}

// Held upright, the sky is the part of it that the screen shows.
Rectangle UIMagicCarpetCelebration::AreaOnStage(const Rectangle& area) const
{
    const Rectangle seen = AcrossSeen(area);
    return Rectangle::FromCorners(OnStage(seen.Min()), OnStage(seen.Max()));
}

// Measures the distance to the carpet or to the nearest circle's centre, whichever is less. Taken
// lanterns do not count, as they are about to leave their place free.
float UIMagicCarpetCelebration::ClearanceAt(Vec2 at) const
{
    float clearance = Distance(at, _carpetAt);
    for (const Lantern& lantern : _lanterns)
        if (lantern.IsCircling())
            clearance = std::min(clearance, Distance(at, lantern.Center));
    return clearance;
}

Vec2 UIMagicCarpetCelebration::FindRoomyPlace() const
{
    // Shrinking the area by the circle's radius keeps the whole circle inside it, not just its
    // centre.
    const Rectangle range = AreaOnStage(_lanternArea).Grown(-_lanternCircle);
    Vec2 best = range.Center();
    float bestClearance = -1;
    // Up to 16 random places are tried, and the search ends early at one with enough clearance, by
    // default 170 * 2.2 = 374. If none reaches that, the roomiest one wins. Starting from -1 lets
    // the first candidate replace the centre.
    for (int i = 0; i < PlaceTries && bestClearance < _lanternSize * _spawnClearance; ++i) {
        const Vec2 candidate = range.PointAt({Random::Value(), Random::Value()});
        if (const float clearance = ClearanceAt(candidate); clearance > bestClearance) {
            best = candidate;
            bestClearance = clearance;
        }
    }
    return best;
}

void UIMagicCarpetCelebration::SpawnLantern()
{
    // With 7 lanterns and 3 at once, the first four gathered are replaced and the last three are
    // not.
    if (_spawned == _lanternCount)
        return;
    Lantern lantern;
    lantern.Center = FindRoomyPlace();
    // It starts on the far side of its circle, so that it is not gathered the moment that it appears.
    lantern.Angle = AngleOf(lantern.Center - _carpetAt) + Random::Range(-0.6f, 0.6f);
    lantern.Position = lantern.Center + _lanternCircle * Direction(lantern.Angle);
    lantern.Glow = Place(_glowSprite, _glowColor.WithAlpha(0), Vec2(1.8f * _lanternSize), lantern.Position);
    lantern.Image = Place(_lanternSprite, Color::White, _lanternSprite->SizeForHeight(_lanternSize), lantern.Position);
    // Starts at nothing, and Circle lets it grow from its age.
    lantern.Image->Rect().SetScale(0);
    lantern.Turn = Random::Sign();
    lantern.Phase = Random::Range(0, 6);
    // This may move the lanterns in memory, so a reference to one must not be used after a call to
    // this method.
    _lanterns.push_back(lantern);
    ++_spawned;
    // The new images would otherwise cover the carpet.
    BringToFront(*_carpet);
}

void UIMagicCarpetCelebration::Tick(float dt)
{
    TickCarpet(dt);
    TickLanterns(dt);
    TickHint(dt);
}

void UIMagicCarpetCelebration::TickCarpet(float dt)
{
    // Without a finger the carpet aims at its own place and so comes to rest, yet it is still
    // drawn back into the fly area if it is outside.
    const Vec2 aim = AreaOnStage(_flyArea).Nearest(Pressing() ? _target : _carpetAt);
    const Vec2 from = std::exchange(_carpetAt, Chase(_carpetAt, aim, _followSharpness, dt));
    // The velocity is smoothed so that the tilt does not jerk, and the floor under dt avoids a
    // division by zero.
    _carpetVelocity = Chase(_carpetVelocity, (_carpetAt - from) / std::max(dt, 0.0001f), 10, dt);

    const float t = Time::Now();
    // A speed of 500 to the right tilts it by -10 degrees, and from 700 on the default limit of 14
    // holds.
    const float tilt = Clamp(-0.02f * _carpetVelocity.x, -_maxTilt, _maxTilt);
    // The bob goes only into the drawn position. _carpetAt stays free of it, so reach and hint do
    // not sway.
    _carpet->SetPosition(_carpetAt + Vec2(0, 10 * std::sin(1.8f * t)));
    _carpet->SetRotation(2 * std::sin(1.3f * t) + tilt);
    _carpet->SetScale({1, 1 + 0.02f * std::sin(5 * t)});
}

void UIMagicCarpetCelebration::TickLanterns(float dt)
{
    // By index, since collecting one adds another.
    for (std::size_t i = _lanterns.size(); i-- > 0;) {
        Lantern& lantern = _lanterns[i];
        if (lantern.Taken) {
            FloatAway(lantern, dt);
            continue;
        }
        Circle(lantern, dt);
        if (Pressing() && IsWithinReach(lantern))
            Collect(lantern);
    }
    // Erasing waits until the loop is over, so that the indices stay valid. FloatAway marks a
    // finished lantern by freeing its image.
    std::erase_if(_lanterns, [](const Lantern& lantern) { return !lantern.Image; });
}

void UIMagicCarpetCelebration::Circle(Lantern& lantern, float dt)
{
    const float t = Time::Now();
    lantern.Age += dt;
    // Speed along the circle divided by its radius gives radians: 90 / 140 is about 0.64 a second,
    // or a round in nearly 10 seconds.
    lantern.Angle += lantern.Turn * _lanternSpeed / _lanternCircle * dt;
    lantern.MoveTo(lantern.Center + _lanternCircle * Direction(lantern.Angle));
    lantern.Image->Rect().SetScale(BackOut(lantern.Age / AppearTime));
    lantern.Image->Rect().SetRotation(6 * std::sin(1.2f * t + lantern.Phase));
    lantern.Glow->Image().SetAlpha(0.8f + 0.2f * std::sin(3 * t + lantern.Phase));
}

void UIMagicCarpetCelebration::FloatAway(Lantern& lantern, float dt)
{
    lantern.TakenAge += dt;
    const float progress = Clamp01(lantern.TakenAge / FloatAwayTime);
    // It moves on from its last position rather than its circle, rising about 156 units in the 0.6
    // seconds.
    lantern.MoveTo(lantern.Position + Vec2(0, 260 * dt));
    lantern.Image->Rect().SetScale(1 + 0.4f * progress);
    lantern.Image->Image().SetAlpha(1 - progress);
    lantern.Glow->Image().SetAlpha(0.9f * (1 - progress));
    if (progress >= 1) {
        Free(lantern.Image);
        Free(lantern.Glow);
    }
}

bool UIMagicCarpetCelebration::IsWithinReach(const Lantern& lantern) const
{
    // By default 0.45 * 340 + 0.35 * 170 = 212.5 between the two centres. A lantern that is still
    // popping up cannot be gathered.
    const float reach = 0.45f * _carpetSize + 0.35f * _lanternSize;
    return lantern.Age >= AppearTime && Distance(lantern.Position, _carpetAt) < reach;
}

void UIMagicCarpetCelebration::Collect(Lantern& lantern)
{
    // Set before SpawnLantern, so that the search for a place ignores this lantern and the next
    // tick does not gather it twice.
    lantern.Taken = true;
    SoundService::Play(SoundService::Sound::Pop);
    Sparkles().Spawn(lantern.Position, 10, 0.4f * _lanternSize, 140, 300, -50);
    PlayEffect(_collectEffectTemplate, lantern.Position, 1.4f * _lanternSize);
    if (++_taken < _lanternCount) {
        SpawnLantern();
    } else {
        LaunchSpecial(lantern.Position);
        StartRoutine(FinishRoutine(1, 1.2f));
    }
}

// The hand travels from the carpet to the nearest lantern and back.
void UIMagicCarpetCelebration::TickHint(float dt)
{
    const Lantern* nearest =
        NearestThatIs(_lanterns, std::mem_fn(&Lantern::IsCircling), std::mem_fn(&Lantern::Position), _carpetAt);
    if (!nearest)
        return;
    _hintTime += dt;
    // The repeated time makes a triangle wave from 0 to 1 and back, starting at the carpet, and
    // one round takes 2 / 0.6, about 3.3 seconds. SmoothStep slows the hand at both ends.
    const float way = SmoothStep(1 - std::abs(Repeat(0.6f * _hintTime, 2) - 1));
    _hintAnchor->SetPosition(Lerp(_carpetAt, nearest->Position, way));
}
