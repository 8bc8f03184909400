/*
 * Lets balloons go one by one, each with its own slot to hover at and, if they circle, its own
 * ring. When balloons split, a popped big one throws out its share of a fixed stock of small ones,
 * which _smallLeft and _bigLeft keep count of. ProvideRewardPiece reads _bigLeft too, so that the
 * reward waits until no more small balloons are to come.
 */
#include "celebrations/games/UIFloatingCelebration.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float HintSpeed = 1.8f;
// In shares of the stage: from 0.08 to 0.92 across and from 0.12 to 0.88 in height.
constexpr Rectangle SmallBalloonArea{0.08f, 0.12f, 0.84f, 0.76f};
constexpr float SmallBalloonClearance = 120;

} // namespace

void UIFloatingCelebration::ListFields(FieldList& fields)
{
    BalloonCelebration::ListFields(fields);
    fields.Add("_balloonTemplate", _balloonTemplate);
    fields.Add("_speedMultiplier", _speedMultiplier);
    fields.Add("_balloonSprites", _balloonSprites);
    fields.Add("_tintBalloons", _tintBalloons);
    fields.Add("_maxBalloons", _maxBalloons);
    fields.Add("_launchInterval", _launchInterval);
    fields.Add("_splitCount", _splitCount);
    fields.Add("_splitScale", _splitScale);
    fields.Add("_splitDistance", _splitDistance);
    fields.Add("_wanderSpeed", _wanderSpeed);
    fields.Add("_arcDuration", _arcDuration);
    fields.Add("_circleAtTop", _circleAtTop);
    fields.Add("_ceiling", _ceiling);
    fields.Add("_circleCenter", _circleCenter);
    fields.Add("_circleRadii", _circleRadii);
    fields.Add("_circleStretch", _circleStretch);
    fields.Add("_circleSpeed", _circleSpeed);
}

void UIFloatingCelebration::OnInit()
{
    UsePieces(_balloonTemplate, "_balloonTemplate", _balloonSprites, _tintBalloons);
    Require(_maxBalloons >= 0, "_maxBalloons", "a count");
    Require(_circleStretch > 0, "_circleStretch", "a number above 0");
    // One more than the setting when there is a reward, so that a small balloon can hide it
    // without using up one of the _splitCount others.
    _smallLeft = _splitCount + (RewardSprite() ? 1 : 0);
    _bigLeft = Splits() ? _maxBalloons : 0;
    _circleDirection = Random::Sign();
    FillParent();
    StartRoutine(LaunchRoutine());
}

Routine UIFloatingCelebration::LaunchRoutine()
{
    co_await TapHintRoutine(std::bind(&UIFloatingCelebration::LaunchHint, this));
    // The reward has a slot of its own. With 8 balloons and a reward there are 9; a splitting game
    // launches slots 0 to 7 and leaves the last free.
    const int count = _maxBalloons + (RewardSprite() ? 1 : 0);
    _slots = MakeHoverSlots(count, PieceModel().FallsDown());
    _radii = EvenSteps(_circleRadii, count);
    Random::Shuffle(_radii);
    for (int slot = 0; slot < (Splits() ? _maxBalloons : count); ++slot) {
        if (slot > 0)
            co_await WaitSeconds(_launchInterval);
        Launch(slot);
    }
    EndLaunch();
}

CelebrationBalloon& UIFloatingCelebration::LaunchHint()
{
    // Bypasses SetOff and has no Split subscription, so it neither circles nor uses up a share of
    // the small balloons.
    CelebrationBalloon& balloon = SpawnPiece(nullptr, Vec2(0.5f), _speedMultiplier * HintSpeed);
    Register(balloon);
    return balloon;
}

void UIFloatingCelebration::Launch(int slot)
{
    CelebrationBalloon& balloon = SetOff(nullptr, slot);
    if (_wanderSpeed > 0)
        balloon.Wander(_wanderSpeed * Random::Range(0.8f, 1.2f));
    // Before it is registered, so that its small balloons are in play by the time it is counted as gone.
    if (Splits())
        balloon.Popped.Subscribe(*this, &UIFloatingCelebration::Split);
    Register(balloon);
}

// With nothing left in play, a new balloon brings the reward in the spare slot; otherwise one
// already there takes it on. While big balloons remain to burst, neither happens.
void UIFloatingCelebration::ProvideRewardPiece()
{
    if (Pieces().empty())
        RegisterRewardPiece(SetOff(RewardSprite(), CountOf(_slots) - 1));
    else if (_bigLeft == 0)
        PromoteLast();
}

CelebrationBalloon& UIFloatingCelebration::SetOff(Ref<Sprite> hidden, int slot)
{
    CelebrationBalloon& balloon = Spawn(hidden, _slots[slot]);
    if (_circleAtTop)
        balloon.CircleAtCeiling(Size().y * _ceiling, NextRing(_radii[slot]), PickCircleSpeed());
    if (_arcDuration > 0)
        balloon.ArcAcross(_arcDuration * Random::Range(0.85f, 1.15f));
    return balloon;
}

CelebrationBalloon& UIFloatingCelebration::Spawn(Ref<Sprite> hidden, Vec2 spot)
{
    return SpawnPiece(hidden, spot, _speedMultiplier * Random::Range(0.8f, 1.2f));
}

void UIFloatingCelebration::Split(CelebrationBalloon& big)
{
    // Rounds up, so the shares use up the stock exactly. Eleven small ones from three big ones
    // come as 4, 4 and 3. The divisor is at least 1 because it still counts the balloon now
    // bursting.
    const int count = (_smallLeft + _bigLeft - 1) / _bigLeft;
    --_bigLeft;
    _smallLeft -= count;
    const float firstAngle = Random::Range(0, Tau);
    for (int i = 0; i < count; ++i)
        LaunchSmall(big.Position(), firstAngle + i * Tau / count + Random::Range(-0.3f, 0.3f));
}

void UIFloatingCelebration::LaunchSmall(Vec2 from, float angle)
{
    const Vec2 point = from + Direction(angle) * Random::Range(_splitDistance);
    // One that came to rest under the play button would take the child out of the game when tapped.
    const Vec2 rest = ClearOfHud(OnStage(SmallBalloonArea.Nearest(point / Size())), SmallBalloonClearance);
    // Spawn takes the resting place as a share of the stage, hence the division; the start at the
    // burst is given separately below.
    CelebrationBalloon& small = Spawn(nullptr, rest / Size());
    small.GetNode().SetScale(_splitScale);
    if (_circleAtTop) {
        const CelebrationBalloon::Ring ring = NextRing(Random::Range(_circleRadii));
        small.CircleFrom(from, ring, PickCircleSpeed());
    } else {
        small.ScatterFrom(from);
    }
    Register(small);
}

// Neighbours circle in opposite directions.
CelebrationBalloon::Ring UIFloatingCelebration::NextRing(float radius)
{
    const float direction = std::exchange(_circleDirection, -_circleDirection);
    return FitRing(_circleCenter, radius, _circleStretch, direction);
}

float UIFloatingCelebration::PickCircleSpeed() const
{
    // With the default of 0.5 this gives 0.425 to 0.575, so balloons on different rings drift out
    // of step.
    return _circleSpeed * Random::Range(0.85f, 1.15f);
}
