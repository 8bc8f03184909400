/*
 * Moves a unicorn along an arc towards the finger and fills rainbow bands behind it, crossing by
 * crossing. Input only sets _target; each Tick moves _t towards it, paints the current bands up to
 * _t, and then tests for arrival. Arrival swaps _home to the other side and opens the next group
 * of bands, until _trips crossings are done and the closing routine starts. _home and _arrived
 * decide which way progress runs and which bands take paint, so they change together, in Arrive.
 */
#include "celebrations/games/UIRainbowCelebration.h"

#include "core/sound/SoundService.h"
#include "engine/base/Easing.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float HalfRing = 0.5f;
constexpr float LeastMove = 0.0001f;

} // namespace

void UIRainbowCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_bandSprite", _bandSprite);
    fields.Add("_arcSize", _arcSize);
    fields.Add("_arcCenter", _arcCenter);
    fields.Add("_arcRadius", _arcRadius);
    fields.Add("_bandMiddle", _bandMiddle);
    fields.Add("_bandHole", _bandHole);
    fields.Add("_bandStep", _bandStep);
    fields.Add("_bandGlowSprite", _bandGlowSprite);
    fields.Add("_bandGlowAlpha", _bandGlowAlpha);
    fields.Add("_bandGlowLight", _bandGlowLight);
    fields.Add("_bandColors", _bandColors);
    fields.Add("_glowSprite", _glowSprite);
    fields.Add("_glowSize", _glowSize);
    fields.Add("_cloudSprite", _cloudSprite);
    fields.Add("_cloudSize", _cloudSize);
    fields.Add("_cloudDrop", _cloudDrop);
    fields.Add("_cloudStand", _cloudStand);
    fields.Add("_puffScale", _puffScale);
    fields.Add("_puffOffset", _puffOffset);
    fields.Add("_unicornSprite", _unicornSprite);
    fields.Add("_unicornSize", _unicornSize);
    fields.Add("_standHeight", _standHeight);
    fields.Add("_runSpeed", _runSpeed);
    fields.Add("_trips", _trips);
    fields.Add("_landAssist", _landAssist);
}

void UIRainbowCelebration::OnStart()
{
    Require(_bandSprite, "_bandSprite");
    Require(_bandColors, "_bandColors");
    Require(_unicornSprite, "_unicornSprite");
    Require(_runSpeed > 0, "_runSpeed", "more than 0");

    MakeBackdrop("Seaside");
    MakeBands();
    PrepareCrossing();
    _glow = MakeImage("BrushGlow", _glowSprite, Color::White.WithAlpha(0), Vec2(_glowSize), ArcCenter());
    MakeClouds();
    _unicorn = Place(_unicornSprite, Color::White, Vec2(_unicornSize), ArcPoint(0), true).Rect();
    PlaceUnicorn(0);
    _hintAnchor = MakeAnchor(CloudPoint(1));
    SetHint(_hintAnchor, true);
}

void UIRainbowCelebration::MakeBands()
{
    float size = _arcSize;
    for (const Color color : _bandColors) {
        const Color glowColor = Lerp(color, Color::White, _bandGlowLight).WithAlpha(1);
        Band& band = _bands.emplace_back();
        band.Glow = Place(_bandGlowSprite, glowColor, Vec2(size), ArcCenter(), true).Image();
        band.Ring = Place(_bandSprite, color, Vec2(size), ArcCenter(), true).Image();
        band.Glow->SetRingHole(_bandHole);
        band.Ring->SetRingHole(_bandHole);
        band.Sparkles = &MakeSparkles(color);
        band.Radius = _bandMiddle * size;
        band.StartFrom(FillOrigin::Left);
        band.Fill(0);
        size *= _bandStep;
    }
    // No glow may veil a neighbouring band.
    for (const Band& band : _bands)
        BringToFront(band.Ring->GetNode());
}

void UIRainbowCelebration::Band::StartFrom(FillOrigin origin)
{
    for (const Ref<Image>& image : {Ring, Glow})
        image->SetFill(FillMethod::Radial, origin, origin == FillOrigin::Left);
}

void UIRainbowCelebration::Band::Fill(float amount)
{
    Ring->SetFillAmount(amount);
    Glow->SetFillAmount(amount);
}

void UIRainbowCelebration::MakeClouds()
{
    for (const int side : {0, 1})
        _clouds[side].Body = Place(_cloudSprite, Color::White, Vec2(_cloudSize), CloudPoint(side), true).Rect();
    for (const int side : {0, 1})
        _clouds[side].Puff =
            Place(_cloudSprite, Color::White, Vec2(_cloudSize * _puffScale), PuffPoint(side), true).Rect();
    _clouds[1].Puff->SetScale({-1, 1});
}

Vec2 UIRainbowCelebration::PuffPoint(int side) const
{
    // Mirrors the x offset so that both puffs sit towards the middle: by default 0.3 * 460 = 138
    // right of the left cloud and 138 left of the right one.
    return CloudPoint(side) + _puffOffset * Vec2(side == 0 ? 1 : -1, 1) * _cloudSize;
}

float UIRainbowCelebration::ArcPlace(Vec2 point) const
{
    const Vec2 offset = point - ArcCenter();
    // Points level with the centre or below it have no place on the arc and snap to the end on
    // their side. Above it, an angle of 45 degrees gives 1 - 0.25 = 0.75.
    if (offset.y <= 0)
        return offset.x < 0 ? 0 : 1;
    return 1 - AngleOf(offset) / Pi;
}

int UIRainbowCelebration::FirstBandOf(int crossing) const
{
    // Integer division shares the bands out: 6 bands over 3 trips start at 0, 2 and 4, while 5
    // would start at 0, 1 and 3. The cap makes the group after the last trip empty, so nothing
    // indexes past the list.
    return std::min(CountOf(_bands), crossing * CountOf(_bands) / std::max(1, _trips));
}

void UIRainbowCelebration::PrepareCrossing()
{
    // An arrival can count slightly before the very end, so the finished bands are topped up to
    // the exact half. The next group is still empty, so turning its origin shows no jump.
    for (int i = 0; i < FirstBandOf(_arrived); ++i)
        _bands[i].Fill(HalfRing);
    for (int i = FirstBandOf(_arrived); i < FirstBandOf(_arrived + 1); ++i)
        _bands[i].StartFrom(_home == 0 ? FillOrigin::Left : FillOrigin::Right);
}

void UIRainbowCelebration::OnMove(Vec2 at)
{
    if (!_done)
        _target = ArcPlace(at);
}

void UIRainbowCelebration::Tick(float dt)
{
    const float t = Time::Now();
    Gallop(dt);
    PaintBands(dt);
    // Comes after painting, because Arrive flips _home, and the bands just painted are measured
    // from the old side.
    if (!_done && std::abs(_t - FarEnd()) < 0.001f)
        Arrive();
    for (const int side : {0, 1})
        BobCloud(side, dt);
    for (const Band& band : _bands)
        band.Glow->SetRenderAlpha(_bandGlowAlpha * (0.85f + 0.15f * std::sin(2.2f * t)));
    // A 2 second loop in which the hint makes its crossing between 0.3 and 1.6 seconds.
    _hintAnchor->SetPosition(ArcPoint(FromHome(SmoothStep((Repeat(t, 2) - 0.3f) / 1.3f))));
}

void UIRainbowCelebration::Gallop(float dt)
{
    // While the finger is down, a target of 0.87 on the way to 1 counts as 1, since it is within
    // 0.15; without this the unicorn would stop short.
    const bool landing = !_done && Pressing() && std::abs(_target - FarEnd()) <= _landAssist;
    const float wish = landing ? FarEnd() : _target;
    // Progress never runs back: a finger behind the unicorn makes it wait.
    const float goal = _home == 0 ? std::max(_t, wish) : std::min(_t, wish);
    const float from = std::exchange(_t, MoveTowards(_t, goal, _runSpeed * dt));
    if (std::abs(_t - from) <= LeastMove) {
        PlaceUnicorn(3 * std::sin(2 * Time::Now()));
        return;
    }
    _gallop += 12 * dt;
    if (Random::Chance(0.4f))
        Sparkles().Spawn(ArcPoint(_t), 1, 20, 40, 120, 40);
    // Reached only after a real move, so the sign is 1 or -1 and a standing unicorn keeps its
    // facing.
    _unicorn->SetScale({Sign(_t - from), 1});
    PlaceUnicorn(18 * std::abs(std::sin(_gallop)));
}

// Near either end the unicorn climbs from the arc onto the cloud.
void UIRainbowCelebration::PlaceUnicorn(float bob)
{
    const float onCloud = 1 - SmoothStep(std::min(_t, 1 - _t) / 0.2f);
    _unicorn->SetPosition(ArcPoint(_t) + Vec2(0, _cloudStand * onCloud + _unicornSize * _standHeight + bob));
}

void UIRainbowCelebration::PaintBands(float dt)
{
    Vec2 tipSum;
    float tips = 0;
    for (int i = FirstBandOf(_arrived); i < FirstBandOf(_arrived + 1); ++i) {
        Band& band = _bands[i];
        const float before = band.Ring->FillAmount();
        // Paint follows the share of the crossing: on the way back from 1, _t = 0.7 gives a share
        // of 0.3 and a fill of 0.15. The tip below turns that fill back into the place 0.7.
        const float amount = MoveTowards(before, FromHome(_t) * HalfRing, 1.5f * dt);
        band.Fill(amount);
        if (amount - before <= LeastMove)
            continue;
        const Vec2 tip = PointAt(FromHome(amount / HalfRing), band.Radius);
        tipSum += tip;
        ++tips;
        if (Random::Chance(0.6f))
            band.Sparkles->Spawn(tip, 1, 14, 60, 170, 30);
    }
    // The brush sits at the average of the tips that moved this frame; with none, it stays put and
    // fades.
    MoveBrush(tips > 0 ? std::optional(tipSum / tips) : std::nullopt, dt);
}

void UIRainbowCelebration::MoveBrush(std::optional<Vec2> tip, float dt)
{
    if (tip)
        _glow->GetNode().SetPosition(*tip);
    _glow->GetNode().SetScale(1 + 0.1f * std::sin(9 * Time::Now()));
    _glow->SetAlpha(MoveTowards(_glow->GetColor().a, tip ? 0.85f : 0, 4 * dt));
}

void UIRainbowCelebration::Arrive()
{
    // Both change before PrepareCrossing, which reads them. A finger still resting here is then at
    // the home end, so the unicorn waits until it heads back.
    _home = FarEnd();
    ++_arrived;
    _clouds[_home].Bounce = 0;
    PrepareCrossing();
    Sparkles().Burst(CloudPoint(_home) + Vec2(0, 0.2f * _cloudSize), 10, 0.25f * _cloudSize);
    SoundService::Play(SoundService::Sound::Place);
    if (_arrived < _trips)
        return;
    _done = true;
    _target = _t; // a finger that rests short of the cloud must not lead it off again
    SetHint(nullptr, false);
    LaunchSpecial(CloudPoint(_home));
    StartRoutine(ClosingRoutine());
}

Routine UIRainbowCelebration::ClosingRoutine()
{
    for (int i = 0; i <= 8; ++i) {
        Sparkles().Burst(ArcPoint(i / 8.f), 3, 40);
        co_await WaitSeconds(0.06f);
    }
    StartRoutine(FinishRoutine(1.2f, 1.2f));
}

void UIRainbowCelebration::BobCloud(int side, float dt)
{
    Cloud& cloud = _clouds[side];
    float lift = 5 * std::sin(2 * side + 1.5f * Time::Now());
    if (cloud.Bounce) {
        const float time = *cloud.Bounce += dt;
        // A dying wobble that peaks near 15 units after 0.09 seconds. By 1.2 it has sunk below
        // 0.2, so dropping it shows no jump.
        lift += 22 * std::exp(-4 * time) * std::sin(14 * time);
        if (time > 1.2f)
            cloud.Bounce.reset();
    }
    cloud.Body->SetPosition(CloudPoint(side) + Vec2(0, lift));
    cloud.Puff->SetPosition(PuffPoint(side) + Vec2(0, 0.8f * lift));
}
