#pragma once

#include "celebrations/Choosing.h"
#include "celebrations/FuelNozzle.h"
#include "celebrations/VehicleCelebration.h"

// Cars stop at a pump one by one. While a finger is held down anywhere, the nozzle swings over to the tank and fills
// it. The last car reveals the reward once it is full.
class UIFuelCelebration final : public VehicleCelebration {
public:
    void ListFields(FieldList& fields) override;
    void ReleaseAll() override;

private:
    static constexpr float FullPause = 0.7f;
    // A tap counts as holding this long, or the nozzle would never reach the tank for a child who only taps.
    static constexpr float ShortestHold = 0.7f;

    void OnInit() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
    void OnApplicationFocus(bool focused) override;

    void BuildStation();
    Routine PlayRoutine();
    void SpawnCar();
    Routine WaitUntilFull();
    void PourFuel(float dt);
    void OnFull();

    Node& Car() const { return _car->GetNode(); }
    bool IsHolding() const { return _pointerId != NoPointer || _holdLeft > 0; }
    Vec2 OnPump(Vec2 fraction) const { return _pump->Position() + fraction * _pump->Size(); }
    Vec2 TankPoint() const { return Car().Position() + _tank * _carSize; }

    // Places are fractions of the background. Points on a thing are multiples of its size, from its centre.
    Ref<Sprite> _pumpSprite;
    Vec2 _pumpAt{0.69f, 0.385f};
    float _pumpHeight = 0.16f;
    Vec2 _holster{-0.29f, 0.05f};
    Vec2 _hoseStart{-0.27f, -0.12f};
    FuelNozzle _nozzle{Color::FromBytes(126, 217, 87)};
    Sprites _carSprites;
    float _carSize = 600;
    int _carCount = 5;
    float _carY = 0.26f;
    float _stopX = 0.5f;
    Vec2 _tank{-0.33f, 0.04f};
    float _carSpeed = 1100;
    Ref<Sprite> _barSprite;
    Vec2 _barSize{220, 44}; // the gauge's width, and the gap between its centre and the roof
    Color _barBackColor{0.15f, 0.15f, 0.17f, 0.8f};
    Color _barFillColor = Color::FromBytes(126, 217, 87);
    float _fillTime = 1.4f;
    Ref<Template> _honkEffectTemplate;

    Rectangle _station;
    Ref<Node> _pump;
    Ref<Node> _hintAnchor;
    int _pointerId = NoPointer;
    float _holdLeft = 0;

    Ref<Image> _car;
    FreshPick _carPick;
    bool _carAtPump = false;
    Ref<Image> _barBack;
    Ref<Image> _barFill;
};
