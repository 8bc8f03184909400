#pragma once

#include "celebrations/VehicleCelebration.h"

// Cars queue at a red light until the child taps it, then honk and drive off one after another.
// The last car of the last round reveals the reward as it passes the light.
class UITrafficCelebration final : public VehicleCelebration {
public:
    void ListFields(FieldList& fields) override;

private:
    // How far beside the light a press still counts, as a share of the light's size.
    static constexpr float LightHitMargin = 0.25f;

    enum Lamp { Red, Yellow, Green };
    enum class CarState { Arriving, Waiting, Leaving };

    struct Car {
        Ref<UIPooledImage> Image;
        CarState State = CarState::Arriving;
        float TargetX = 0;
        float Delay = 0; // from the green light until it sets off
        float Speed = 0;
        bool IsSpecial = false; // it has yet to hand over the reward
    };

    void OnInit() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;

    void BuildLight();
    void SetLight(int lit);
    Routine PlayRoutine();
    void SpawnRound(bool last);
    Routine WaitForTap(bool firstTime);
    void StepCar(Car& car, int place, float dt);
    void Leave(Car& car, float dt);
    void Honk(const Node& car);

    float _groundY = 0.17f;
    float _lightBaseY = 0.04f;
    Ref<Sprite> _lightSprite;
    float _lightSize = 600;
    float _lightX = 0.85f;
    std::vector<Vec2> _lampOffsets{{-0.0225f, 0.395f}, {-0.0225f, 0.238f}, {-0.0225f, 0.082f}};
    float _lampSize = 0.18f;
    Ref<Sprite> _lampSprite;
    Ref<Sprite> _glowSprite;
    std::vector<Color> _lampColors{Color::FromBytes(255, 77, 77), Color::FromBytes(255, 210, 63),
                                   Color::FromBytes(110, 224, 92)};
    float _offAlpha = 0.22f;
    float _yellowDuration = 0.45f;
    Sprites _carSprites;
    float _carSize = 300;
    int _carsPerRound = 4;
    int _rounds = 2;
    float _carGap = 90;
    float _stopX = 0.7f;
    float _carSpeed = 1000;
    float _startDelay = 0.28f;
    Ref<Template> _honkEffectTemplate;

    Ref<Node> _light;
    Ref<Image> _glow;
    std::vector<Ref<Image>> _lamps;
    std::vector<Car> _cars;
    bool _waitingForTap = false;
};
