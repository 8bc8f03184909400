#pragma once

#include "celebrations/BalloonCelebration.h"

// Balloons are let go one after another, and the child pops them; the last one hides the reward.
// By its settings they hover, circle, wander or fly in arcs, and may burst into smaller ones.
class UIFloatingCelebration final : public BalloonCelebration {
public:
    void ListFields(FieldList& fields) override;

private:
    void OnInit() override;
    void ProvideRewardPiece() override;
    Routine LaunchRoutine();
    CelebrationBalloon& LaunchHint();
    void Launch(int slot);
    CelebrationBalloon& SetOff(Ref<Sprite> hidden, int slot);
    CelebrationBalloon& Spawn(Ref<Sprite> hidden, Vec2 spot);
    void Split(CelebrationBalloon& big);
    void LaunchSmall(Vec2 from, float angle);
    CelebrationBalloon::Ring NextRing(float radius);
    float PickCircleSpeed() const;
    bool Splits() const { return _splitCount > 0; }

    Ref<Template> _balloonTemplate;
    float _speedMultiplier = 3.5f;
    Sprites _balloonSprites;
    bool _tintBalloons = true;
    int _maxBalloons = 8;
    float _launchInterval = 0.5f;
    int _splitCount = 0; // the small balloons of all the big ones together
    float _splitScale = 0.55f;
    Vec2 _splitDistance{150, 260};
    float _wanderSpeed = 0;
    float _arcDuration = 0;
    bool _circleAtTop = false;
    float _ceiling = 0.85f;
    Vec2 _circleCenter{0.5f, 0.5f};
    Vec2 _circleRadii{0.15f, 0.36f};
    float _circleStretch = 1.6f;
    float _circleSpeed = 0.5f;

    std::vector<Vec2> _slots;
    std::vector<float> _radii;
    int _smallLeft = 0;
    int _bigLeft = 0;
    float _circleDirection = 1;
};
