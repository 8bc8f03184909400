#pragma once

#include "celebrations/IPooledPiece.h"
#include "celebrations/RainbowPalette.h"
#include "core/pools/PooledImageList.h"
#include "engine/base/Event.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Template.h"

#include <optional>

class AudioSource;
class CanvasGroup;
class RewardReveal;

// The pooled piece of the balloon games: a balloon, a leaf, a butterfly, a snowball. It moves itself over its parent
// until it is popped or escapes, and then goes back to its pool. Positions are from the parent's bottom left.
// A game takes one, then calls ResetState, Configure, Init and, if it likes, gives it another way of moving.
class CelebrationBalloon final : public Component, public IPooledPiece, public IPressHandler {
public:
    // A stretched circle to fly along; the direction is 1 for counter-clockwise and -1 for clockwise.
    struct Ring {
        Vec2 Center;
        float Radius = 0;
        float Stretch = 1;
        float Direction = 1;
    };

    void ListFields(FieldList& fields) override;

    void ResetState();
    // Skins and an effect that are given replace the piece's own.
    void Configure(const std::vector<Ref<Sprite>>& skinSet, bool tint, Ref<Template> popEffect);
    // The picture that popping reveals.
    void HideSprite(Ref<Sprite> sprite) { _hiddenSprite = sprite; }
    // Starts just off the stage. With a hover height above 0 the piece stops there; otherwise it passes through.
    void Init(Ref<Sprite> sprite, float normalizedX, float scaleOfSpeed, float normalizedHoverY);

    // In place of escaping, starts from the top again somewhere in this range of x.
    void FallAgain(Vec2 range);
    // Rises or falls to the height of the ceiling, and circles from there.
    void CircleAtCeiling(float ceiling, const Ring& ring, float speed);
    void CircleFrom(Vec2 from, const Ring& ring, float speed);
    void Swirl(Vec2 from, const Ring& ring);
    void ArcAcross(float duration);
    void Wander(float speed);
    // Jumps to a point, and glides from there to where it hovers.
    void ScatterFrom(Vec2 from);
    void HopAlongBottom(float ground, Vec2 range, float interval);
    // Lets a hovering piece move on.
    void Release();

    void SetTappable(bool tappable);
    void Pop();
    void ReturnToPool() override;

    bool IsPopped() const { return _isPopped; }
    bool IsHovering() const { return _isHovering; }
    bool FallsDown() const { return _fallDown; }
    bool Approaches() const { return _approach; }
    // Whether its reveal template holds a reveal, without which the reward could never be shown.
    bool CanReveal() const;
    float Nearness() const { return _nearness; }
    bool IsNear() const { return !_approach || _nearness >= _nearFrom; }
    Vec2 Position() const { return GetNode().Position(); }

    // A piece that hides a picture raises this only once that has been shown.
    Event<CelebrationBalloon&> Popped;
    // Raised when the piece is back in its pool already.
    Event<CelebrationBalloon&> Escaped;

private:
    static constexpr float NoHover = -1;

    struct CachedGraphic {
        Ref<Graphic> Target;
        bool IsHitTarget = false;
    };

    struct BurstPiece : PooledImageRecord {
        Vec2 Velocity;
    };

    struct Leap {
        Vec2 From;
        Vec2 To;
        float Height = 0;
        float Duration = 0;
        float Age = 0;
    };

    struct Hopping {
        Vec2 Range;
        float Interval = 0;
        Leap Flight;
        float Landed = 0;
        float Wait = 0;
    };

    struct Swirling {
        Ring Target;
        float Angle = 0;
        float Radius = 0;
    };

    struct Ceiling {
        float Y = 0;
        Ring Circle;
        float Speed = 0;
    };

    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent&) override { Pop(); }

    void ApplySkin();
    bool SpawnPopEffect(Color tint);
    Routine BurstRoutine(Color color);
    Routine RevealRoutine();
    Routine ReturnLater();
    void Escape();
    void LeaveStage();
    void ForgetDressing();

    void PlaceAtStart(float normalizedX);
    void FollowStageSize();
    void RiseOrFall(float dt);
    void RestartFall();
    void TurnInSwirl(float dt);
    void StartArc(bool fromLeft, float duration);
    void FlyArc(float dt);
    void WanderOn(float dt);
    void Hop(float dt);
    void RestBetweenHops(float dt);
    void FlutterAbout(float dt);
    void FlutterToSpot(float dt);
    void Flutter(float dt);
    void Steer(Vec2 direction, float maxStep);
    void Approach(float dt);
    void PassBy();
    void Flap();
    bool Hovers() const { return _hoverY > 0; }
    float Wave(float speed) const;
    float HoverBob() const;
    float Spin() const;
    float SwayingTurn() const;
    float Speed() const;

    Ref<Image> _balloonImage;
    Ref<Image> _itemImage;
    Ref<AudioSource> _popAudio;
    std::vector<Ref<Sprite>> _skins;
    bool _fallDown = false;
    float _riseSpeed = 0.12f; // stage heights a second
    float _swayAmplitude = 30;
    float _swaySpeed = 1.5f;
    float _tiltAngle = 6;
    float _spinSpeed = 0;
    bool _flutter = false;
    float _flapSpeed = 14;
    bool _approach = false;
    float _approachTime = 2.6f;
    float _passTime = 0.35f;
    float _farScale = 0.12f;
    float _nearFrom = 0.6f;
    float _swirlSpin = 0.55f;
    float _swirlSpinIn = 1.6f;
    float _swirlPull = 1.1f;
    float _popDuration = 0.6f;
    bool _tintByItem = false;
    std::vector<Color> _palette = RainbowPalette();
    Ref<Template> _popEffectTemplate;
    float _popEffectDesignSize = 260;
    Ref<Sprite> _burstSprite;
    int _burstCount = 12;
    Ref<Template> _revealTemplate;

    std::vector<CachedGraphic> _graphics;
    Ref<Sprite> _shellDefaultSprite;
    Color _shellDefaultColor;
    Ref<CanvasGroup> _group;

    std::vector<Ref<Sprite>> _skinsOverride;
    bool _tintSkins = true;
    Ref<Template> _popEffectOverride;
    Ref<Sprite> _hiddenSprite;
    bool _isPopped = false;
    PooledImageList<BurstPiece> _burst;
    Ref<RewardReveal> _reveal;

    Ref<Node> _parent;
    Vec2 _stageSize;
    float _baseX = 0;
    float _hoverY = NoHover;
    bool _isHovering = false;
    float _speedScale = 1;
    float _swayPhase = 0;
    float _spinDirection = 1;
    float _heading = 0;
    Vec2 _scatter;
    Vec2 _approachFrom;
    Vec2 _approachTo;
    float _approachAge = 0;
    float _nearness = 0;
    std::optional<Hopping> _hop;
    std::optional<float> _wanderSpeed;
    std::optional<Leap> _arc;
    std::optional<Swirling> _swirl;
    std::optional<Ceiling> _ceiling;
    std::optional<Vec2> _fallRange;
};
