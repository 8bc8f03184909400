/*
 * Holding fills _inflate from 0 to 1, and letting go either fires or gives a small puff, depending
 * on how full it is. Breathe updates that value first in each tick, and the charge effect, held
 * ball and swirling puffs take their sizes from it. A shot then flies on its own clock to the
 * lantern at _target, and its landing lights that lantern and moves _target on. Lanterns are lit
 * in the order of their spots, and the last one sends off the reward and starts the finish.
 */
#include "celebrations/games/UIDragonFireCelebration.h"

#include "celebrations/Motion.h"
#include "core/pools/PoolService.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float PuffLife = 0.7f;
constexpr Color PuffColor = Color::White.WithAlpha(0.85f);

// Accepts an empty reference, so Tick can call it in every frame without a charge. Clearing the
// reference is what lets GatherCharge start a new effect at the next breath.
void StopAndForget(Ref<PooledParticleEffect>& effect)
{
    if (effect)
        effect->Stop();
    effect = nullptr;
}

// The node's scale is relative to DesignSize, so an effect asked for at twice that size gets a
// scale of 2.
void SetEffectSize(PooledParticleEffect& effect, float size)
{
    effect.GetNode().SetScale(size / PooledParticleEffect::DesignSize);
}

} // namespace

void UIDragonFireCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_dragonSprite", _dragonSprite);
    fields.Add("_dragonSize", _dragonSize);
    fields.Add("_dragonAt", _dragonAt);
    fields.Add("_mouthOffset", _mouthOffset);
    fields.Add("_inflateTime", _inflateTime);
    fields.Add("_minInflate", _minInflate);
    fields.Add("_inflateScale", _inflateScale);
    fields.Add("_fireColor", _fireColor);
    fields.Add("_fireballSize", _fireballSize);
    fields.Add("_ballSprite", _ballSprite);
    fields.Add("_ballSpin", _ballSpin);
    fields.Add("_ballInHand", _ballInHand);
    fields.Add("_pressEffectTemplate", _pressEffectTemplate);
    fields.Add("_pressEffectSize", _pressEffectSize);
    fields.Add("_holdSwirlCount", _holdSwirlCount);
    fields.Add("_holdSwirlColor", _holdSwirlColor);
    fields.Add("_fireTime", _fireTime);
    fields.Add("_puffSprite", _puffSprite);
    fields.Add("_fireEffectTemplate", _fireEffectTemplate);
    fields.Add("_chargeEffectTemplate", _chargeEffectTemplate);
    fields.Add("_chargeSize", _chargeSize);
    fields.Add("_fireballEffectTemplate", _fireballEffectTemplate);
    fields.Add("_lanternFireEffectTemplate", _lanternFireEffectTemplate);
    fields.Add("_lightBurstTemplate", _lightBurstTemplate);
    fields.Add("_lanternSprite", _lanternSprite);
    fields.Add("_lanternOffSprite", _lanternOffSprite);
    fields.Add("_lanternSize", _lanternSize);
    fields.Add("_glowSprite", _glowSprite);
    fields.Add("_lanternSpots", _lanternSpots);
    fields.Add("_flameOffset", _flameOffset);
    fields.Add("_lightEffectTemplate", _lightEffectTemplate);
    fields.Add("_lightEffectSize", _lightEffectSize);
    fields.Add("_lightTwinkleTime", _lightTwinkleTime);
    fields.Add("_lanternSwing", _lanternSwing);
}

// Each reference is cleared as its effect goes back to the pool, so nothing here can go on moving
// or scaling an effect that the pool has lent out again. The base class releases the rest last.
void UIDragonFireCelebration::ReleaseAll()
{
    PoolService::Release(std::exchange(_charge, nullptr));
    PoolService::Release(std::exchange(_ball, nullptr));
    for (Lantern& lantern : _lanterns)
        PoolService::Release(std::exchange(lantern.Flame, nullptr));
    MagicCelebration::ReleaseAll();
}

void UIDragonFireCelebration::OnStart()
{
    Require(_dragonSprite, "_dragonSprite");
    Require(_lanternSpots, "_lanternSpots");
    RequireEffect(_fireEffectTemplate, "_fireEffectTemplate");
    // Breathe stops _inflate at 1, so with a higher threshold no breath could ever fire.
    Require(_minInflate <= 1, "_minInflate", "at most 1");
    if (_ballInHand)
        Require(_ballSprite, "_ballSprite");

    MakeBackdrop("Forest");
    _fireSparkles = &MakeSparkles(_fireColor);
    for (const Vec2& spot : _lanternSpots)
        HangLantern(OnStage(spot));
    _dragon = Place(_dragonSprite, Color::White, Vec2(_dragonSize), OnStage(_dragonAt), true).Rect();
    SetHint(_dragon, true);
}

// The glow is placed before the body so that it lies behind it, and its alpha of 0 keeps it unseen
// until the lantern is lit.
void UIDragonFireCelebration::HangLantern(Vec2 at)
{
    Lantern& lantern = _lanterns.emplace_back();
    lantern.Position = at;
    lantern.Glow = Place(_glowSprite, _fireColor.WithAlpha(0), Vec2(2 * _lanternSize), at, true);
    lantern.Body = Place(_lanternOffSprite, Color::White, Vec2(_lanternSize), at, true);
}

// This is only feedback for the touch: the inhaling itself is picked up by Breathe. Without an
// effect template the click is left out too.
void UIDragonFireCelebration::OnPress(Vec2)
{
    if (!_pressEffectTemplate || IsBusy())
        return;
    PlayEffect(_pressEffectTemplate, Mouth(), _fireballSize * _pressEffectSize, _fireColor);
    SoundService::Play(SoundService::Sound::Click);
}

// Judges the breath by the value of the last tick. A breath that is too short costs nothing but a
// half-sized puff, and _target stays where it is. _inflate isn't reset here, so the dragon shrinks
// back smoothly in Breathe.
void UIDragonFireCelebration::OnRelease(Vec2)
{
    if (IsBusy())
        return;
    if (_inflate >= _minInflate) {
        Fire();
    } else {
        Puff(Mouth(), 0.5f);
        SoundService::Play(SoundService::Sound::Click);
    }
}

void UIDragonFireCelebration::Tick(float dt)
{
    Breathe(dt);
    if (IsInhaling() && _chargeEffectTemplate)
        GatherCharge();
    else
        StopAndForget(_charge);
    if (IsInhaling() && _ballInHand)
        HoldBall(dt);
    else
        DropHeldBall();
    if (_flying)
        FlyFireball(dt);
    for (int i = 0; i < CountOf(_lanterns); ++i)
        Shine(_lanterns[i], i, dt);
    // Over its life a puff grows from 0.4 to 1.4 of its size while it drifts and fades out.
    AgeFleeting(_puffs, dt, [dt](Fleeting& puff, float progress) {
        puff.Image->Rect().Move(puff.Velocity * dt);
        puff.Image->Rect().SetScale(0.4f + progress);
        puff.Image->Image().SetColor(PuffColor.Faded(1 - progress));
    });
}

// Filling takes _inflateTime seconds, while a full breath empties in a quarter of a second. The
// tremble starts only at exactly full, which MoveTowards reaches without passing it, and so shows
// that holding longer adds nothing.
void UIDragonFireCelebration::Breathe(float dt)
{
    const float t = Time::Now();
    _inflate = IsInhaling() ? MoveTowards(_inflate, 1, dt / _inflateTime) : MoveTowards(_inflate, 0, 4 * dt);
    const float shake = _inflate >= 1 ? 2 * std::sin(40 * t) : 0;
    _dragon->SetScale((1.f + _inflateScale * _inflate) * (1 + 0.015f * std::sin(2.2f * t)));
    _dragon->SetRotation(4 * _inflate + shake);
}

void UIDragonFireCelebration::GatherCharge()
{
    const float size = _dragonSize * _chargeSize;
    if (!_charge)
        _charge = PlayEffect(_chargeEffectTemplate, Mouth(), size);
    MoveEffect(*_charge, Mouth());
    // Set in every frame, also right after the start, so the charge begins at 0.3 of its full size
    // and grows with the breath.
    SetEffectSize(*_charge, size * Lerp(0.3f, 1, _inflate));
}

void UIDragonFireCelebration::HoldBall(float dt)
{
    // The ball and its puffs are made on the first frame of a breath and kept until DropHeldBall.
    // The puffs come first, so that the ball lies in front of them.
    if (!_heldBall) {
        for (int i = 0; i < _holdSwirlCount; ++i)
            _holdSwirl.emplace_back(Place(_puffSprite, _holdSwirlColor, Vec2(0.7f * _fireballSize), Mouth()));
        _heldBall = Place(_ballSprite, Color::White, Vec2(_fireballSize), Mouth());
    }
    SwirlPuffs();
    Node& ball = _heldBall->Rect();
    ball.SetPosition(Mouth());
    ball.SetScale(SmoothStep(_inflate));
    ball.SetRotation(10 * std::sin(6 * Time::Now()));
    if (Every(0.08f, _trailTimer, dt))
        _fireSparkles->Burst(Mouth(), 2, 0.5f * _fireballSize);
}

// The puffs are spread evenly around the mouth, a quarter turn apart if there are four, and circle
// on a path wider than it is high. For a fireball of 100 and a full breath, the radius is 60 and
// sways between 48 and 72.
void UIDragonFireCelebration::SwirlPuffs()
{
    const float t = Time::Now();
    for (int i = 0; i < CountOf(_holdSwirl); ++i) {
        const float angle = Tau * i / CountOf(_holdSwirl);
        const float radius = _fireballSize * Lerp(0.3f, 0.6f, _inflate) * (1 + 0.2f * std::sin(2 * angle + 3.1f * t));
        Node& puff = _holdSwirl[i]->Rect();
        puff.SetPosition(Mouth() + Direction(angle + 2.4f * t) * Vec2(1.2f, 1) * radius);
        puff.SetScale(0.7f + 0.3f * std::sin(3 * angle + 2.3f * t));
    }
}

// Runs in each tick without a held ball and returns at once if there is nothing to drop. Every
// swirling picture is swapped for a fading puff at its place, so the swirl dissolves instead of
// vanishing. Clearing the list lets the next breath start with the right number.
void UIDragonFireCelebration::DropHeldBall()
{
    if (!_heldBall)
        return;
    Free(_heldBall);
    for (Ref<UIPooledImage>& swirl : _holdSwirl) {
        Puff(swirl->Rect().Position(), 0.4f);
        Free(swirl);
    }
    _holdSwirl.clear();
}

// Needs a lantern that is still dark, since _target is the flight's goal. The starting point is
// stored, so the path stays put while the dragon shrinks back. The effect and the picture are each
// optional, and the flight works with either, both or none.
void UIDragonFireCelebration::Fire()
{
    _flying = true;
    _ballTime = 0;
    _ballFrom = Mouth();
    if (_fireballEffectTemplate)
        _ball = PlayEffect(_fireballEffectTemplate, _ballFrom, 2 * _fireballSize);
    if (_ballSprite)
        _ballImage = Place(_ballSprite, Color::White, Vec2(_fireballSize), _ballFrom);
    Puff(_ballFrom, 1);
    _fireSparkles->Burst(_ballFrom, 6, 30);
    SoundService::Play(SoundService::Sound::Pop);
}

void UIDragonFireCelebration::FlyFireball(float dt)
{
    // Counts in shares of the flight, not in seconds: with a _fireTime of 0.5, a frame of 0.1
    // seconds adds 0.2.
    _ballTime += dt / _fireTime;
    const Vec2 at = Toss(_ballFrom, FlameOf(_lanterns[_target]), 220, _ballTime);
    if (_ball)
        MoveEffect(*_ball, at);
    if (_ballImage) {
        _ballImage->Rect().SetPosition(at);
        // Multiplying by _fireTime turns the share back into seconds, so the spin keeps its speed
        // however long the flight is.
        _ballImage->Rect().SetRotation(-_ballSpin * _ballTime * _fireTime);
        if (Every(0.04f, _trailTimer, dt))
            _fireSparkles->Burst(at, 1, 0.2f * _fireballSize);
    }
    if (_ballTime < 1)
        return;
    _flying = false;
    StopAndForget(_ball);
    Free(_ballImage);
    LightNextLantern();
}

void UIDragonFireCelebration::LightNextLantern()
{
    // From here on _target is the number of lit lanterns, which the check for the last one below
    // relies on.
    Lantern& lantern = _lanterns[_target++];
    const Vec2 flame = FlameOf(lantern);
    lantern.Lit = true;
    lantern.Body->Image().SetSprite(_lanternSprite);
    // The colour becomes opaque only now, and Shine sets the visible strength later in the same
    // tick, so the glow fades in without a flash.
    lantern.Glow->Image().SetColor(_fireColor.WithAlpha(1));
    if (_lanternFireEffectTemplate)
        lantern.Flame = PlayEffect(_lanternFireEffectTemplate, flame, _lanternSize);
    if (_lightBurstTemplate)
        PlaySwapBurst(_lightBurstTemplate, lantern.Position, _lanternSize, lantern.Body->Rect());
    for (const Ref<Template>& effect : {_fireEffectTemplate, _lightEffectTemplate})
        if (effect)
            PlayEffect(effect, flame, _lanternSize * _lightEffectSize, _fireColor);
    Sparkles().Burst(flame, 6, 0.25f * _lanternSize);
    SoundService::Play(SoundService::Sound::Place);
    if (_target == _lanterns.size()) {
        LaunchSpecial(lantern.Position);
        // The finish is stretched to the length of the twinkling when that lasts longer than a
        // second.
        StartRoutine(FinishRoutine(std::max(1.f, _lightTwinkleTime), 1.2f));
    }
}

// Every lantern swings, each a little out of step through its index, but only lit ones glow. The
// glow comes up within 0.4 seconds and then flickers between 0.45 and 0.65.
void UIDragonFireCelebration::Shine(Lantern& lantern, int index, float dt)
{
    const float t = Time::Now();
    lantern.Body->Rect().SetRotation(_lanternSwing * std::sin(1.3f * index + 1.6f * t));
    if (!lantern.Lit)
        return;
    lantern.LitAge += dt;
    lantern.Glow->Image().SetRenderAlpha(Clamp01(lantern.LitAge / 0.4f) * (0.55f + 0.1f * std::sin(9 * t + index)));
    // A time of zero turns the twinkling off, and also has to be kept out of Twinkle, which
    // divides by it.
    if (_lightTwinkleTime > 0)
        Twinkle(lantern, dt);
    if (lantern.Flame)
        SetEffectSize(*lantern.Flame, _lanternSize * BackOut(lantern.LitAge / 0.35f));
}

// The lantern pops up to its size and then pulses ever more weakly. With a twinkle time of 2
// seconds, half the pulse is left after one second, at most 0.06 of the size. The sparkles stop
// when nothing is left.
void UIDragonFireCelebration::Twinkle(Lantern& lantern, float dt)
{
    const float left = 1 - Clamp01(lantern.LitAge / _lightTwinkleTime);
    lantern.Body->Rect().SetScale(BackOut(lantern.LitAge / 0.4f) + 0.12f * std::sin(7 * lantern.LitAge) * left);
    if (left > 0 && Every(0.12f, lantern.TwinkleTimer, dt))
        _fireSparkles->Burst(lantern.Position, 2, 0.6f * _lanternSize);
}

// Size follows the dragon's, with 1 for a shot and less for a failed breath or a dropped swirl. In
// its 0.7 seconds a puff drifts about 28 units to the right and 56 up.
void UIDragonFireCelebration::Puff(Vec2 at, float scale)
{
    _puffs.push_back({Place(_puffSprite, PuffColor, Vec2(0.3f * _dragonSize * scale), at), PuffLife, {40, 80}});
}
