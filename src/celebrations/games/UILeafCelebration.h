#pragma once

#include "celebrations/BalloonCelebration.h"

// Leaves blow in from both sides and swirl in rings around the middle, and the child taps them away.
// The last one hides the reward.
class UILeafCelebration final : public BalloonCelebration {
public:
    void ListFields(FieldList& fields) override;

private:
    void OnInit() override;
    void ProvideRewardPiece() override;
    Routine LaunchRoutine();
    CelebrationBalloon& LaunchHint();
    CelebrationBalloon& Spawn(Ref<Sprite> hidden, float speedScale, float radius);

    Ref<Template> _leafTemplate;
    Sprites _leafSprites;
    bool _tintLeaves = true;
    int _maxLeaves = 8;
    float _spawnInterval = 0.5f;
    Vec2 _swirlCenter{0.5f, 0.5f};
    Vec2 _swirlRadii{0.12f, 0.4f};
    float _swirlStretch = 1.6f;
    float _leafSpeed = 0.6f;
    Vec2 _entryHeight{0.05f, 0.3f};

    float _swirlDirection = 1;
    bool _entryLeft = false;
};
