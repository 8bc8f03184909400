#pragma once

#include "celebrations/Choosing.h"
#include "celebrations/FuelNozzle.h"
#include "celebrations/MagicCelebration.h"

// Rockets roll onto the launch pad one after another. A finger held anywhere fills the tank, and a full rocket
// rumbles and lifts off. The last one leaves the reward behind.
class UIRocketLaunchCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;
    void ReleaseAll() override;

private:
    enum class RocketState { Arriving, Fueling, Igniting, Launching };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;

    void BuildEquipment();
    void BringRocket();
    void Arrive(float dt);
    void Fuel(float dt);
    void Ignite(float dt);
    void LiftOff();
    void Climb(float dt);
    void AddPuff(float scale, Vec2 velocity);
    void TickBar(float dt);
    void TickFlame();
    void TickPuffs(float dt);

    bool RocketIs(RocketState state) const { return _rocket && _state == state; }
    bool IsLastRocket() const { return _index + 1 >= _rocketCount; }
    Vec2 Exhaust() const { return _rocket->Rect().Position() - Vec2(0, _rocketSize * _nozzleOffset); }
    Vec2 TankPoint() const { return _stand + _tank * _rocketSize; }

    Ref<Sprite> _backgroundSprite;
    Vec2 _padAt{0.4f, 0.2f};
    Sprites _rocketSprites;
    float _rocketSize = 620;
    int _rocketCount = 3;
    float _arriveSpeed = 900;
    float _nozzleOffset = 0.46f; // from the rocket's centre down to its exhaust, in rocket sizes
    Vec2 _tank{0.15f, -0.08f};   // from the rocket's centre, likewise
    float _liftAcceleration = 2600;
    Vec2 _hoseStart{0.7f, 0.46f}; // fractions of the background
    Vec2 _holster{0.66f, 0.54f};
    FuelNozzle _nozzle{Color::FromBytes(127, 216, 255)};
    Ref<Sprite> _barSprite;
    Vec2 _barSize{220, 44}; // its length, and its height above the rocket
    Color _barBackColor{0.15f, 0.15f, 0.17f, 0.8f};
    Color _barFillColor = Color::FromBytes(127, 216, 255);
    float _fillTime = 1.5f;
    float _igniteTime = 0.9f;
    Ref<Sprite> _flameSprite;
    Color _flameColor = Color::FromBytes(255, 154, 46);
    float _flameSize = 0.6f; // in rocket sizes
    Ref<Sprite> _puffSprite;
    Color _smokeColor{0.92f, 0.92f, 0.97f, 0.85f};
    Ref<Template> _launchEffectTemplate;

    Vec2 _stand; // the centre of a rocket on the pad
    Ref<UIPooledImage> _barBack;
    Ref<UIPooledImage> _barFill;
    Ref<UIPooledImage> _flame;
    Ref<Node> _hintAnchor;
    CelebrationSparkles* _fireSparkles = nullptr;
    std::vector<Fleeting> _puffs;
    float _puffTimer = 0;

    Ref<UIPooledImage> _rocket;
    RocketState _state = RocketState::Arriving;
    FreshPick _spritePick;
    int _index = 0;
    float _fuel = 0;
    float _ignite = 0;
    float _speed = 0;
};
