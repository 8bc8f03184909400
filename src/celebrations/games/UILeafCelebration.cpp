/*
 * Sends leaves in from alternating sides, each onto its own ring around a common middle. OnInit
 * picks one swirl direction and the first side, then starts LaunchRoutine, which runs the tap hint
 * before it registers the rest one by one. Every leaf goes through Spawn, which flips the side for
 * the next.
 */
#include "celebrations/games/UILeafCelebration.h"

#include "engine/base/Random.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float HintSpeed = 1.8f;
constexpr Vec2 SpeedRange{0.8f, 1.2f};

} // namespace

void UILeafCelebration::ListFields(FieldList& fields)
{
    BalloonCelebration::ListFields(fields);
    fields.Add("_leafTemplate", _leafTemplate);
    fields.Add("_leafSprites", _leafSprites);
    fields.Add("_tintLeaves", _tintLeaves);
    fields.Add("_maxLeaves", _maxLeaves);
    fields.Add("_spawnInterval", _spawnInterval);
    fields.Add("_swirlCenter", _swirlCenter);
    fields.Add("_swirlRadii", _swirlRadii);
    fields.Add("_swirlStretch", _swirlStretch);
    fields.Add("_leafSpeed", _leafSpeed);
    fields.Add("_entryHeight", _entryHeight);
}

void UILeafCelebration::OnInit()
{
    UsePieces(_leafTemplate, "_leafTemplate", _leafSprites, _tintLeaves);
    Require(_swirlStretch > 0, "_swirlStretch", "a number above 0");
    _swirlDirection = Random::Sign();
    _entryLeft = Random::Chance(0.5f);
    FillParent();
    StartRoutine(LaunchRoutine());
}

Routine UILeafCelebration::LaunchRoutine()
{
    co_await TapHintRoutine(std::bind(&UILeafCelebration::LaunchHint, this));
    // A reward sprite adds one leaf, so the default of 8 gives 9 radii. The count is taken once,
    // after the hint.
    const std::vector<float> radii = EvenSteps(_swirlRadii, _maxLeaves + (RewardSprite() ? 1 : 0));
    for (std::size_t i = 0; i < radii.size(); ++i) {
        if (i > 0)
            co_await WaitSeconds(_spawnInterval);
        Register(Spawn(nullptr, Random::Range(SpeedRange), radii[i]));
    }
    EndLaunch();
}

// It spirals into the very middle.
CelebrationBalloon& UILeafCelebration::LaunchHint()
{
    // Radius 0 ends in the middle, and the fixed speed of 1.8 outruns the 0.8 to 1.2 of ordinary
    // leaves.
    CelebrationBalloon& leaf = Spawn(nullptr, HintSpeed, 0);
    Register(leaf);
    return leaf;
}

void UILeafCelebration::ProvideRewardPiece()
{
    // With no leaf left to promote, a fresh one carries the reward in on the outermost ring.
    if (Pieces().empty())
        RegisterRewardPiece(Spawn(RewardSprite(), Random::Range(SpeedRange), _swirlRadii.y));
    else
        PromoteLast();
}

CelebrationBalloon& UILeafCelebration::Spawn(Ref<Sprite> hidden, float speedScale, float radius)
{
    CelebrationBalloon& leaf = SpawnPiece(hidden, {0.5f, 1}, _leafSpeed * speedScale);
    const float width = leaf.GetNode().Size().x;
    const Vec2 entry{_entryLeft ? -width : Size().x + width, Size().y * Random::Range(_entryHeight)};
    leaf.Swirl(entry, FitRing(_swirlCenter, radius, _swirlStretch, _swirlDirection));
    _entryLeft = !_entryLeft;
    return leaf;
}
