/*
 * Declares the skydiving scene and its tunable fields, followed by the state it keeps while
 * running. _divers holds those in the air and those still fading on the ground, _freeRoots the
 * parked nodes for later drops, and _dropped tells when the plane is empty.
 */
#pragma once

#include "celebrations/VehicleCelebration.h"

// A plane drops skydivers, who hover until the child taps them open and then glide down to the field.
// The reward rises from where the last one lands.
class UISkydiveCelebration final : public VehicleCelebration {
public:
    void ListFields(FieldList& fields) override;
    void ReleaseAll() override;

private:
    static constexpr float OpenDuration = 0.3f;
    static constexpr float LandedLife = 1.1f;

    // Runs one way, from left to right. A diver hovering at the wait line still counts as Falling.
    enum class DiverState { Falling, Gliding, Landed };

    struct Diver {
        Ref<Node> Root;
        Ref<UIPooledImage> Canopy;
        Ref<UIPooledImage> Body;
        DiverState State = DiverState::Falling;
        float Timer = 0; // seconds in this state
        // A random shift of the sway, so that divers do not swing in step.
        float Phase = 0;
    };

    void OnInit() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;

    void FlyPlane(float dt);
    void DropDiver(Vec2 at);
    Node& TakeRoot();
    void Open(Diver& diver);
    bool StepDiver(Diver& diver, float dt);
    void Fall(Diver& diver, float dt) const;
    void Glide(Diver& diver, float dt);
    void Land(Diver& diver);
    void Vanish(Diver& diver) const;
    void FreeDiver(Diver& diver);
    void HintAtLowestDiver();

    bool AllHaveJumped() const { return _dropped >= _diverCount; }
    // Where a diver's centre is when it lands: on a stage 1080 high, 151.2 for the field plus 52.5
    // for the body, or 203.7.
    float LandingHeight() const { return Size().y * _fieldTop + 0.35f * _diverSize; }

    Color _fieldColor = Color::FromBytes(232, 176, 96);
    float _fieldTop = 0.14f;
    Ref<Sprite> _planeSprite;
    float _planeSize = 300;
    float _planeY = 0.84f;
    float _planeSpeed = 420;
    Ref<Sprite> _diverSprite;
    float _diverSize = 150;
    Ref<Sprite> _canopySprite;
    float _canopySize = 310;
    std::vector<Color> _canopyPalette{Color::FromBytes(255, 107, 107), Color::FromBytes(79, 179, 255),
                                      Color::FromBytes(255, 179, 60),  Color::FromBytes(126, 217, 87),
                                      Color::FromBytes(181, 124, 255), Color::FromBytes(255, 225, 74)};
    int _diverCount = 7;
    float _dropInterval = 1.2f;
    float _fallSpeed = 330;
    float _glideSpeed = 110;
    // A share of the stage's height, like _fieldTop. It has to lie above LandingHeight(), or an
    // opened diver would land at once.
    float _waitY = 0.42f;
    float _tapRadius = 200;
    Ref<Template> _landEffectTemplate;

    Ref<Node> _plane;
    std::vector<Diver> _divers;
    std::vector<Ref<Node>> _freeRoots;
    // Counts all jumps so far and is not lowered when a diver is freed.
    int _dropped = 0;
    float _dropTimer = 0.6f;
};
