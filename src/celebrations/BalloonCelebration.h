#pragma once

#include "celebrations/CelebrationBalloon.h"
#include "celebrations/CelebrationGame.h"

// The base of the games in which pieces are launched one after another and popped. It keeps track of those in play,
// sees to it that one of them carries the reward, and ends the game when none is left.
class BalloonCelebration : public CelebrationGame {
public:
    void ListFields(FieldList& fields) override;
    void ReleaseAll() override;

protected:
    // Takes what every piece is made from, and checks it; `field` names the template in an error.
    void UsePieces(Ref<Template> pieceTemplate, std::string_view field, const Sprites& skins, bool tint);
    const CelebrationBalloon& PieceModel() const { return _pieceSource->Get<CelebrationBalloon>(); }
    // The spot is in fractions of the stage.
    CelebrationBalloon& SpawnPiece(Ref<Sprite> hidden, Vec2 spot, float speedScale);
    void Register(CelebrationBalloon& piece);
    void RegisterRewardPiece(CelebrationBalloon& piece);
    // Hides the reward in the one piece that is left, if it is only one.
    void PromoteLast();
    void EndLaunch();

    // Called after the launch, and again whenever a piece is gone, for as long as no piece carries the reward.
    virtual void ProvideRewardPiece() = 0;

    // In launch order, without the one that carries the reward.
    const std::vector<Ref<CelebrationBalloon>>& Pieces() const { return _pieces; }
    Ref<CelebrationBalloon> RewardPiece() const { return _rewardPiece; }
    // A ring at `center`, in fractions of the stage, with a radius that is a fraction of the stage's height and a width
    // `stretch` times its height. On a stage held upright it stands the other way, so that it keeps to the stage; on
    // a wide stage of which the screen shows only a part, it is narrowed to that part.
    CelebrationBalloon::Ring FitRing(Vec2 center, float radius, float stretch, float direction) const;
    // `count` values in equal steps from one end of the range to the other.
    static std::vector<float> EvenSteps(Vec2 range, int count);

private:
    float RestingReach() const;
    void OnPieceGone(CelebrationBalloon& piece);
    void OnRewardPopped();
    void OnRewardGone();
    void MoveOn();

    Ref<Template> _popEffectTemplate;

    Ref<Template> _pieceSource;
    Sprites _skins;
    bool _tint = false;
    std::vector<Ref<CelebrationBalloon>> _pieces;
    Ref<CelebrationBalloon> _rewardPiece;
    bool _isLaunchDone = false;
    bool _isSpecialLaunched = false;
};
