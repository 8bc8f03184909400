/*
 * Holds the state of the watering game: a list of beds, each with its own progress, and one can
 * that follows a target. Sizes are in stage units, while places on the background, the bed and the
 * can are fractions, so a picture can be resized without moving its points by hand.
 */
#pragma once

#include "celebrations/CelebrationGame.h"
#include "celebrations/FallingDrops.h"

// The child waters the flower beds with a can. Each sprouts and blooms when it has had enough, and the reward rises
// from the last flower.
class UIGardenCelebration final : public CelebrationGame, public IPressHandler, public IDragHandler {
public:
    void ListFields(FieldList& fields) override;
    void ReleaseAll() override;

private:
    // Zero already means growing, so a bed that still takes water needs a negative value.
    static constexpr float Dry = -1;

    // The pictures arrive in stages: the bed itself from BuildBeds, the sprout from StartGrowth,
    // petals and centre from Bloom. Center stays empty when the flower replaces the sprout, so
    // check that flag before using it.
    struct Bed {
        Vec2 Position;
        Ref<UIPooledImage> Image;
        Ref<UIPooledImage> Sprout;
        Ref<UIPooledImage> Petals;
        Ref<UIPooledImage> Center;
        float Water = 0;
        float Growth = Dry; // seconds since it began to grow
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnInit() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void BuildBeds(const Rectangle& farm);
    void MoveCan(float dt);
    void Pour(float dt);
    void SpawnDrop();
    void StartGrowth(Bed& bed);
    void Grow(Bed& bed, float dt);
    void Bloom(Bed& bed);
    void OpenFlower(Bed& bed, float progress);
    UIPooledImage& Plant(Ref<Sprite> sprite, Color color, float size, Vec2 at);
    Routine HintRoutine();
    bool IsHolding() const { return _pointerId != NoPointer; }
    Vec2 SpoutPosition() const;
    // The way from the spout to where the water lands, 154 straight down for a can of 280. It does
    // not turn with the can.
    Vec2 Stream() const { return {0, -0.55f * _canSize}; }
    Vec2 AboveBed(const Bed& bed, float height) const;
    Vec2 FlowerPoint(const Bed& bed) const { return AboveBed(bed, 0.7f * _flowerSize); }

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _bedSprite;
    Vec2 _bedSize{260, 260};
    // Where plants stand, as a fraction of the bed's height from its middle: 10.4 below it for a
    // height of 260.
    float _plantBase = -0.04f;
    std::vector<Vec2> _bedSpots{{0.34f, 0.38f}, {0.52f, 0.38f}, {0.70f, 0.38f},
                                {0.30f, 0.13f}, {0.48f, 0.13f}, {0.66f, 0.13f}};
    Color _wetColor{0.62f, 0.52f, 0.46f, 1};
    Ref<Sprite> _sproutSprite;
    float _sproutSize = 140;
    Ref<Sprite> _petalsSprite;
    Ref<Sprite> _flowerCenterSprite;
    float _flowerSize = 210;
    bool _flowerReplacesSprout = false; // the petals' picture is the whole flower
    std::vector<Color> _flowerPalette{Color::FromBytes(255, 107, 138), Color::FromBytes(255, 179, 60),
                                      Color::FromBytes(181, 124, 255), Color::FromBytes(79, 179, 255),
                                      Color::FromBytes(255, 225, 74)};
    Ref<Sprite> _sparkleSprite;
    Ref<Sprite> _canSprite;
    float _canSize = 280;
    // In multiples of the can's size from its centre, before the tilt: about 118 to the left and
    // 50 up.
    Vec2 _spout{-0.42f, 0.18f};
    Ref<Sprite> _dropSprite;
    Color _dropColor{0.55f, 0.8f, 1, 1};
    float _waterRadius = 150;
    float _waterNeed = 0.35f;
    Ref<Template> _popEffectTemplate;
    float _idleToHint = 4;

    std::vector<Bed> _beds;
    FallingDrops _drops{1400};
    // Set in OnInit and used by Bloom without a check.
    CelebrationSparkles* _bloomSparkles = nullptr;
    Ref<Node> _can;
    // Written by the finger and by the hint; MoveCan eases the can towards it.
    Vec2 _canTarget;
    Rectangle _bedArea; // around the middles of the beds
    float _tilt = 0;
    // Seconds of pouring left, topped up while a finger holds.
    float _pouring = 0;
    float _dropTimer = 0;
    std::size_t _grownCount = 0;
    float _idleTime = 0;
    RoutineHandle _hinting;
    bool _isFinishing = false;
    int _pointerId = NoPointer;
};
