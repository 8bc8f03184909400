/*
 * Keeps the books for a game of launched pieces. A subclass sets the template with UsePieces,
 * spawns and registers pieces, and calls EndLaunch when the last is out. From then on each popped
 * or escaped piece leads to MoveOn, which asks for a reward piece if none was launched and
 * finishes the game once nothing is in play. The reward piece is kept apart from the others and
 * has its own handlers.
 */
#include "celebrations/BalloonCelebration.h"

#include "core/pools/PoolService.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float FinishDelay = 1.5f;
// How far beyond its own size a resting piece sways, in stage units.
constexpr float SwayRoom = 40;

} // namespace

void BalloonCelebration::ListFields(FieldList& fields)
{
    CelebrationGame::ListFields(fields);
    fields.Add("_popEffectTemplate", _popEffectTemplate);
}

// Must run before SpawnPiece, PieceModel and RestingReach, which all use _pieceSource without a
// test.
void BalloonCelebration::UsePieces(Ref<Template> pieceTemplate, std::string_view field, const Sprites& skins, bool tint)
{
    const auto* model = pieceTemplate ? pieceTemplate->Root().TryGet<CelebrationBalloon>() : nullptr;
    Require(model && model->CanReveal(), field, "a CelebrationBalloon whose _revealTemplate is a RewardReveal");
    _pieceSource = pieceTemplate;
    _skins = skins;
    _tint = tint;
}

CelebrationBalloon& BalloonCelebration::SpawnPiece(Ref<Sprite> hidden, Vec2 spot, float speedScale)
{
    auto& piece = PoolService::Get<CelebrationBalloon>(*_pieceSource, GetNode());
    piece.ResetState();
    // Comes between ResetState, which would wipe the skins, and Init, which picks one of them.
    piece.Configure(_skins, _tint, _popEffectTemplate);
    // One that came to rest under the buttons could not be tapped, and a tap there would end the game.
    if (spot.y > 0)
        spot = ClearOfHud(OnStage(spot), RestingReach()) / Size();
    piece.Init(hidden, spot.x, speedScale, spot.y);
    return piece;
}

CelebrationBalloon::Ring BalloonCelebration::FitRing(Vec2 center, float radius, float stretch, float direction) const
{
    const Vec2 size = Size();
    // Where only part of a wide stage shows, the ring is drawn in across the part that does.
    const float seenShare = (SeenSpan().y - SeenSpan().x) / size.x;
    // With radius 0.3 and stretch 1.5, a fully visible 1600 by 900 stage gives a radius of 270 and
    // a half width of 405. On a 900 by 1600 stage the radius is 405 and the half width 270.
    if (size.x >= size.y)
        return {OnStage(AcrossSeen(center)), size.y * radius, stretch * seenShare, direction};
    return {OnStage(center), size.x * radius * stretch, 1 / stretch, direction};
}

float BalloonCelebration::RestingReach() const
{
    const Vec2 size = _pieceSource->Root().Size();
    // A piece of 200 by 260 needs 130 + 40 = 170 units around its spot.
    return std::max(size.x, size.y) / 2 + SwayRoom;
}

void BalloonCelebration::Register(CelebrationBalloon& piece)
{
    _pieces.emplace_back(piece);
    piece.Popped.Subscribe(*this, &BalloonCelebration::OnPieceGone);
    piece.Escaped.Subscribe(*this, &BalloonCelebration::OnPieceGone);
}

void BalloonCelebration::RegisterRewardPiece(CelebrationBalloon& piece)
{
    _rewardPiece = piece;
    _isSpecialLaunched = true;
    piece.Popped.Subscribe(*this, &BalloonCelebration::OnRewardPopped);
    piece.Escaped.Subscribe(*this, &BalloonCelebration::OnRewardGone);
}

void BalloonCelebration::PromoteLast()
{
    if (_pieces.size() != 1)
        return;
    CelebrationBalloon& last = *_pieces.front();
    _pieces.clear();
    // The ordinary handlers go first, or popping this piece would run OnPieceGone as well as
    // OnRewardPopped.
    last.Popped.Unsubscribe(*this);
    last.Escaped.Unsubscribe(*this);
    last.HideSprite(RewardSprite());
    RegisterRewardPiece(last);
}

void BalloonCelebration::EndLaunch()
{
    _isLaunchDone = true;
    MoveOn();
}

void BalloonCelebration::OnPieceGone(CelebrationBalloon& piece)
{
    std::erase(_pieces, Ref<CelebrationBalloon>(piece));
    MoveOn();
}

void BalloonCelebration::OnRewardPopped()
{
    _rewardPiece = nullptr;
    ClaimReward();
    MoveOn();
}

void BalloonCelebration::OnRewardGone()
{
    _rewardPiece = nullptr;
    MoveOn();
}

void BalloonCelebration::MoveOn()
{
    // Early pops may empty the list while more pieces are still to be launched, so nothing is
    // decided before EndLaunch.
    if (!_isLaunchDone)
        return;
    if (RewardSprite() && !_isSpecialLaunched)
        ProvideRewardPiece();
    if (!_pieces.empty())
        return;
    // The reward piece is the last one out here: the game waits for it, or pops it itself when
    // ForceReveal says so.
    if (!_rewardPiece)
        Finish(FinishDelay);
    else if (ForceReveal())
        _rewardPiece->Pop();
}

std::vector<float> BalloonCelebration::EvenSteps(Vec2 range, int count)
{
    std::vector<float> steps;
    // The range 0.2 to 0.8 with a count of 4 gives 0.2, 0.4, 0.6 and 0.8.
    for (int i = 0; i < count; ++i)
        steps.push_back(Lerp(range.x, range.y, InverseLerp(0, count - 1, i)));
    return steps;
}

void BalloonCelebration::ReleaseAll()
{
    // The list is emptied before the loop, so the pieces are returned from a copy that no handler
    // can change.
    for (const Ref<CelebrationBalloon>& piece : std::exchange(_pieces, {}))
        piece->ReturnToPool();
    if (const Ref<CelebrationBalloon> piece = std::exchange(_rewardPiece, nullptr))
        piece->ReturnToPool();
    CelebrationGame::ReleaseAll();
}
