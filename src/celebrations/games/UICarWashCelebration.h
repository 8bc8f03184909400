/*
 * Declares the car wash, in which one class serves as sponge or vacuum cleaner depending on
 * _suction. Touch handlers write the drag state, Update acts on it each frame, and the routines
 * watch _spots to learn when a car is done. Mud and dust are pooled images held in two lists,
 * which ReleaseAll empties.
 */
#pragma once

#include "celebrations/Choosing.h"
#include "celebrations/VehicleCelebration.h"

// Muddy cars drive in one by one, and the child rubs them clean with a sponge that follows the finger or, with
// `_suction`, with a vacuum cleaner that draws the dirt in. The last car reveals the reward once it is clean.
class UICarWashCelebration final : public VehicleCelebration, public IDragHandler {
public:
    UICarWashCelebration() { _idleToHint = 5; }

    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;
    void ReleaseAll() override;

private:
    static constexpr float CleanPause = 0.9f;
    static constexpr float SpeckPull = 5200;
    // The share of its speed that a speck loses, per second.
    static constexpr float SpeckDrag = 3;

    // A negative Clearing means that the spot still waits to be wiped. The colour's type needs its
    // leading colons because the member has the same name.
    struct Mud : PooledImageRecord {
        ::Color Color;
        Vec2 Offset;         // from the car's centre
        float Clearing = -1; // seconds since it was touched
    };

    struct Speck : PooledImageRecord {
        Vec2 Velocity;
        float Size = 0;
    };

    void OnInit() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Touch(ToLocal(event)); }
    void OnPointerUp(const PointerEvent& event) override;
    // A pause drops the held fingers just as losing the focus does.
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
    void OnApplicationFocus(bool focused) override;

    Routine PlayRoutine();
    void SpawnCar();
    void Splatter(Vec2 spot);
    Routine WaitUntilClean();
    void OnClean();

    void Touch(Vec2 at);
    void WipeAt(Vec2 at);
    void StartClearing(Mud& mud);
    bool FadeMud(Mud& mud, float dt);
    void MoveTool(float dt);
    void SuckDust(float dt);
    void SpawnSpeck(Vec2 at, Color color);
    bool PullSpeck(Speck& speck, float dt);

    Node& Car() const { return _carImage->GetNode(); }
    // From the tool's centre to where it cleans.
    Vec2 MouthOffset() const { return _suction ? Rotated(_toolMouth * _toolSize, _tool->Rotation()) : Vec2(0); }
    // For the sponge this is simply the tool's centre.
    Vec2 Mouth() const { return _tool->Position() + MouthOffset(); }

    // Where the wheels stand, as a fraction of the stage's height.
    float _groundY = 0.12f;
    Sprites _carSprites;
    float _carSize = 1120;
    int _carCount = 3;
    float _stopX = 0.5f;
    float _carSpeed = 1300;
    Sprites _mudSprites;
    std::vector<Color> _mudColors{Color::FromBytes(138, 90, 58, 208),   Color::FromBytes(107, 71, 46, 208),
                                  Color::FromBytes(156, 116, 76, 200),  Color::FromBytes(90, 62, 43, 208),
                                  Color::FromBytes(184, 154, 116, 184), Color::FromBytes(168, 147, 122, 176)};
    float _mudSize = 0.17f;
    // Keeps the mud in proportion on low, long cars, as a fraction of the car's height.
    float _mudMaxHeight = 0.34f;
    // From the car's centre, in car sizes: x = -0.34 on a car 1120 wide is 380.8 units to the
    // left.
    std::vector<Vec2> _mudSpots{{-0.34f, 0}, {-0.17f, -0.05f}, {0, 0.02f},    {0.17f, -0.05f},
                                {0.34f, 0},  {-0.10f, 0.24f},  {0.12f, 0.24f}};
    float _mudJitter = 0.03f;
    float _wipeRadius = 120;
    float _clearDuration = 0.4f;
    Ref<Sprite> _bubbleSprite;
    Ref<Sprite> _toolSprite;
    float _toolSize = 220;
    float _toolX = 0.88f;
    float _toolBottom = 30;
    float _toolFollowSpeed = 25;
    float _toolReturnSpeed = 7;
    float _toolWiggle = 12;
    float _toolWiggleSpeed = 14;
    Ref<Template> _honkEffectTemplate;
    bool _suction = false;
    // From the tool's centre, in tool sizes: at 220 this is 92.4 units left and 59.4 up, before
    // the tool's rotation.
    Vec2 _toolMouth{-0.42f, 0.27f};
    Ref<Sprite> _speckSprite;
    float _speckInterval = 0.025f;
    float _suctionRadius = 220;
    float _hintDuration = 5;

    Ref<Image> _carImage;
    FreshPick _carPick;
    // True only between a car's stop and its last spot fading; WipeAt does nothing otherwise.
    bool _carWaiting = false;
    PooledImageList<Mud> _spots;
    CelebrationSparkles* _bubbles = nullptr;
    PooledImageList<Speck> _specks;
    // Seconds until the next speck, counted down only while dragging.
    float _speckTimer = 0;

    Ref<Node> _tool;
    Vec2 _toolRest;
    // Where the tool's centre should go so that its mouth meets the finger.
    Vec2 _toolTarget;
    // Ids of the fingers that are down; the drag ends when the last one lifts.
    std::vector<int> _pressed;
    bool _dragging = false;
};
