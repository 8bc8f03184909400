#pragma once

#include "celebrations/MagicCelebration.h"

// The dragon breathes in for as long as the child holds a finger down, and on release spits a fireball that lights the
// next lantern. The reward comes out of the last one. With the ball in hand, the dragon may just as well be a wizard.
class UIDragonFireCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    void ReleaseAll() override;

private:
    struct Lantern {
        Ref<UIPooledImage> Body;
        Ref<UIPooledImage> Glow;
        Ref<PooledParticleEffect> Flame;
        Vec2 Position;
        float LitAge = 0;
        float TwinkleTimer = 0;
        bool Lit = false;
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;
    void OnPress(Vec2 at) override;
    void OnRelease(Vec2 at) override;

    Vec2 Mouth() const { return _dragon->Position() + _mouthOffset * _dragonSize * _dragon->Scale(); }
    Vec2 FlameOf(const Lantern& lantern) const { return lantern.Position + _flameOffset * _lanternSize; }
    bool IsBusy() const { return _flying || _target == _lanterns.size(); }
    bool IsInhaling() const { return Pressing() && !IsBusy(); }
    void HangLantern(Vec2 at);
    void Breathe(float dt);
    void GatherCharge();
    void HoldBall(float dt);
    void SwirlPuffs();
    void DropHeldBall();
    void Fire();
    void FlyFireball(float dt);
    void LightNextLantern();
    void Shine(Lantern& lantern, int index, float dt);
    void Twinkle(Lantern& lantern, float dt);
    void Puff(Vec2 at, float scale);

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _dragonSprite;
    float _dragonSize = 720;
    Vec2 _dragonAt{0.26f, 0.36f};
    Vec2 _mouthOffset{0.36f, 0.16f}; // in dragon sizes, like the charge's size
    float _inflateTime = 0.6f;
    float _minInflate = 0.35f; // a shallower breath gives only a puff
    Vec2 _inflateScale{0.12f, 0.18f};
    Color _fireColor = Color::FromBytes(255, 154, 46);
    float _fireballSize = 130;
    Ref<Sprite> _ballSprite;
    float _ballSpin = 360;
    bool _ballInHand = false;
    Ref<Template> _pressEffectTemplate;
    float _pressEffectSize = 2; // in fireball sizes
    int _holdSwirlCount = 0;
    Color _holdSwirlColor{0.9f, 0.82f, 1, 0.85f};
    float _fireTime = 0.55f;
    Ref<Sprite> _puffSprite;
    Ref<Template> _fireEffectTemplate; // the only effect that a template must give
    Ref<Template> _chargeEffectTemplate;
    float _chargeSize = 0.45f;
    Ref<Template> _fireballEffectTemplate;
    Ref<Template> _lanternFireEffectTemplate;
    Ref<Template> _lightBurstTemplate;
    Ref<Sprite> _lanternSprite;
    Ref<Sprite> _lanternOffSprite;
    float _lanternSize = 200;
    Ref<Sprite> _glowSprite;
    std::vector<Vec2> _lanternSpots{{0.56f, 0.66f}, {0.68f, 0.80f}, {0.80f, 0.68f}, {0.88f, 0.48f}, {0.72f, 0.46f}};
    Vec2 _flameOffset{0, -0.08f}; // in lantern sizes, like the light effects' size
    Ref<Template> _lightEffectTemplate;
    float _lightEffectSize = 1;
    float _lightTwinkleTime = 0;
    float _lanternSwing = 4;

    std::vector<Lantern> _lanterns;
    std::vector<Fleeting> _puffs;
    Ref<Node> _dragon;
    CelebrationSparkles* _fireSparkles = nullptr;
    Ref<PooledParticleEffect> _charge;
    Ref<PooledParticleEffect> _ball;
    Ref<UIPooledImage> _ballImage;
    Ref<UIPooledImage> _heldBall;
    std::vector<Ref<UIPooledImage>> _holdSwirl;
    bool _flying = false;
    float _trailTimer = 0;
    Vec2 _ballFrom;
    float _ballTime = 0; // from 0 to 1
    std::size_t _target = 0;
    float _inflate = 0;
};
