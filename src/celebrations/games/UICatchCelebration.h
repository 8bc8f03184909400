#pragma once

#include "celebrations/BalloonCelebration.h"

class FieldValue;

// Whether a catcher slides along one height or follows the finger everywhere.
enum class CatcherMove { Bottom = 0, Free = 1 };

void ReadField(const FieldValue& value, CatcherMove& move);

// The child drags a basket, a net or the like to catch pieces that fall, hover, hop or circle.
// One more piece carries the reward, and can be caught once all the others have been.
class UICatchCelebration final : public BalloonCelebration, public IDragHandler {
public:
    void ListFields(FieldList& fields) override;

private:
    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    std::string HintKey() const override;
    void OnInit() override;
    void ProvideRewardPiece() override;
    void Update() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void BuildCatcher();
    std::vector<Vec2> CatcherRow(int count) const;
    Routine LaunchRoutine();
    CelebrationBalloon& Spawn(Ref<Sprite> hidden, float speedScale);
    Routine HintRoutine(bool swaysCatcher);
    void SetTarget(Vec2 point);
    void MoveCatcher(float dt);
    void HangRope();
    void TryToCatch(CelebrationBalloon& piece);
    void SortByDepth();
    bool IsHolding() const { return _pointerId != NoPointer; }
    bool IsRewardWaiting() const;
    Vec2 CatchOffset() const { return _catchCenter * _catcherSize; }

    Ref<Sprite> _backgroundSprite;
    Ref<Template> _pieceTemplate;
    Sprites _pieceSprites;
    bool _tintPieces = false;
    Ref<Sprite> _catcherSprite;
    Vec2 _catcherSize{380, 260};
    CatcherMove _move = CatcherMove::Bottom;
    float _catcherY = 0.13f;
    float _followSpeed = 12;
    // These three are fractions of the catcher's size, from its middle.
    Vec2 _catchCenter{0, 0.175f};
    Vec2 _catchHalf{0.45f, 0.275f};
    Vec2 _grabPoint{0, -0.3f};
    Ref<Sprite> _ropeSprite;
    float _ropeFrom = 0.4f;
    bool _piecesOverCatcher = false;
    int _maxPieces = 10;
    float _spawnInterval = 0.75f;
    float _speedMultiplier = 1;
    float _speedJitter = 0.15f;
    bool _returnUp = false;
    float _restY = 0.75f;
    bool _hopAlongBottom = false;
    float _hopGround = 0.1f;
    float _hopInterval = 1.6f;
    bool _circleAtEdge = false;
    float _circleEdge = 0.15f;
    Vec2 _circleCenter{0.5f, 0.5f};
    Vec2 _circleRadii{0.15f, 0.38f};
    float _circleStretch = 1.6f;
    float _circleSpeed = 0.9f;
    float _specialSpeed = 0.7f;
    float _hintDuration = 5;
    float _idleToCollect = 4;

    Ref<Node> _catcher;
    Ref<Node> _rope;
    Vec2 _catcherTarget;
    float _punch = 0;
    int _pointerId = NoPointer;
    bool _touched = false;
    bool _touchedInHint = false;
    bool _hinting = false;
    float _idleTime = 0;
    float _sinceDrag = 0;
    std::vector<Vec2> _slots;
    std::size_t _nextSlot = 0;
    float _circleDirection = 1;
    std::vector<CelebrationBalloon*> _depthOrder;
};
