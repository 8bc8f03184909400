#pragma once

#include "celebrations/VehicleCelebration.h"

// At every tap an excavator scoops rocks from a pile and pours them into a truck, which drives off when it is full.
// The last truck reveals the reward.
class UIExcavatorCelebration final : public VehicleCelebration {
public:
    void ListFields(FieldList& fields) override;
    void ReleaseAll() override;

private:
    static constexpr float RockGrowTime = 0.3f;
    static constexpr float Gravity = 2400;

    // A rock that has been poured. Its place is measured from the truck's centre.
    struct Rock : PooledImageRecord {
        Vec2 Velocity;
        float FloorY = 0;
        bool Landed = false;
        float FromSize = 0;
        float ToSize = 0;
        float GrowAge = 0;
    };

    // Where the bucket's hinge is, and how far the bucket is turned.
    struct Pose {
        Vec2 Hinge;
        float Angle = 0;
    };

    void OnInit() override;
    void Update() override;
    void LateUpdate() override { UpdateArm(); }
    void OnPointerDown(const PointerEvent&) override;

    void BuildSite();
    Node& MakeCarrier(std::string name, Ref<Sprite> sprite, Vec2 size, Vec2 at);
    void UpdateArm();
    void SpanSegment(Node& segment, Vec2 from, Vec2 to) const;

    Routine PlayRoutine();
    Routine WaitForTap(bool firstTime);
    Routine Scoop();
    Routine MoveBucket(Pose to, float duration, float arc = 0);
    Routine TipBucket();
    Routine SquashPile();
    void Dig();
    void FillBucket();
    void Pour();
    void MoveRock(Rock& rock, float dt) const;
    void CheerFullTruck();

    float GroundY() const { return Size().y * _groundTop; }
    Vec2 Shoulder() const { return _body->Position() + _shoulder * _bodySize; }
    Vec2 RestPoint() const { return Shoulder() + _bucketRest; }
    Vec2 HingeOffset() const { return (_bucketHinge - 0.5f) * _bucketSize; }
    Vec2 DigPoint() const;
    Vec2 TruckStop() const { return {Size().x * _truckX, GroundY() + 0.36f * _truckSize.y}; }
    Vec2 DumpPoint() const;

    Color _groundColor = Color::FromBytes(154, 107, 68);
    float _groundTop = 0.4f;
    Ref<Sprite> _pileSprite;
    float _pileSize = 420;
    float _pileX = 0.14f;
    Ref<Sprite> _bodySprite;
    float _bodySize = 400;
    float _bodyX = 0.45f;
    Vec2 _shoulder{0.05f, 0.23f};
    float _boomLength = 380;
    float _stickLength = 320;
    Ref<Sprite> _boomSprite;
    Ref<Sprite> _stickSprite;
    float _armInset = 0.073f; // the share of a segment's picture that lies beyond each joint
    Ref<Sprite> _bucketSprite;
    float _bucketSize = 150;
    Vec2 _bucketHinge{0.73f, 0.79f};
    Vec2 _bucketCavity{0.44f, 0.28f};
    float _bucketRockScale = 0.72f;
    Vec2 _bucketRest{-60, 260};
    Ref<Sprite> _truckSprite;
    Vec2 _truckSize{420, 336};
    float _truckX = 0.8f;
    float _truckSpeed = 1100;
    Vec2 _bedCenter{-0.15f, 0.1f};
    Vec2 _bedHalf{0.3f, 0.2f};
    int _truckCount = 2;
    int _scoopsPerTruck = 3;
    Ref<Sprite> _rockSprite;
    float _rockSize = 72;
    int _rocksPerScoop = 4;
    Ref<Template> _dustEffectTemplate;
    Ref<Template> _honkEffectTemplate;

    Ref<Node> _pile;
    Ref<Node> _body;
    Ref<Node> _boom;
    Ref<Node> _stick;
    Ref<Node> _bucket;
    Ref<Node> _truck;
    std::vector<Ref<UIPooledImage>> _rocksInBucket;
    PooledImageList<Rock> _rocksInTruck;
    int _loaded = 0;
    bool _tapQueued = false;
};
