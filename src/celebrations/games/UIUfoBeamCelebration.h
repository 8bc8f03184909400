#pragma once

#include "celebrations/Choosing.h"
#include "celebrations/MagicCelebration.h"

// Little creatures wait for a ride. A finger held on one calls the flying saucer over, and its beam lifts the creature
// aboard. The reward drops from the hatch after the last one.
class UIUfoBeamCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;

private:
    enum class UfoState { Arriving, Working, Leaving, Gone };

    struct Pet {
        Ref<UIPooledImage> Image; // gone once the creature is aboard
        Vec2 Base;
        float Age = 0; // negative until it pops up
        float Phase = 0;
        float Lift = 0;
        bool Captured = false; // it rises on without the finger

        bool IsAboard() const { return !Image; }
        Vec2 Position() const { return Image->Rect().Position(); }
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    bool IsHit(Vec2 at) override { return PetAt(at) != nullptr; }
    void OnPress(Vec2 at) override;
    void OnMove(Vec2 at) override;
    void OnRelease(Vec2) override { _target = nullptr; }
    void Tick(float dt) override;

    void BringUfo();
    void LineUpPets();
    void Arrive(float dt);
    void Work(float dt);
    void Raise(Pet& pet, float dt);
    void Take(Pet& pet);
    void PointAtNearestPet();
    void PrepareToLeave(float dt);
    void Leave(float dt);
    void TickUfo(float dt);
    void TickPet(Pet& pet, float dt);
    void TickBeam(float dt);

    Pet* PetAt(Vec2 at);
    Pet* PetUnderFinger() { return Pressing() ? PetAt(_finger) : nullptr; }
    bool AllAboard() const;
    bool IsLastUfo() const { return _round + 1 >= _ufoCount; }
    Vec2 Hatch() const { return _ufoAt - Vec2(0, _ufoSize * _hatchOffset); }
    float Ground() const { return Size().y * _groundY; }

    Ref<Sprite> _backgroundSprite;
    float _groundY = 0.24f;
    Ref<Sprite> _ufoSprite;
    float _ufoSize = 480;
    float _flyY = 0.76f;
    float _flySpeed = 800;
    int _ufoCount = 1;
    float _hatchOffset = 0.16f; // below the saucer's centre, in saucer sizes
    Ref<Sprite> _glowSprite;
    Color _glowColor = Color::FromBytes(127, 233, 255);
    Ref<Sprite> _beamSprite;
    Color _beamColor{0.6f, 0.97f, 1, 0.9f};
    float _beamWidth = 440;
    float _liftTime = 1.6f;
    float _captureLift = 0.6f;
    Sprites _petSprites;
    float _petSize = 250;
    int _petCount = 4; // for each saucer
    Vec2 _petsRange{0.12f, 0.88f};
    Ref<Template> _takeEffectTemplate;
    Ref<Template> _landEffectTemplate;

    Ref<UIPooledImage> _ufo;
    UfoState _state = UfoState::Arriving;
    int _round = 0;
    Vec2 _ufoAt;
    float _ufoX = 0; // where the saucer is heading
    float _gulp = 1;
    float _leaveTimer = 0;
    float _spin = 0; // seconds since it began to leave

    Ref<UIPooledImage> _beam;
    Ref<UIPooledImage> _glow;
    CelebrationSparkles* _beamSparkles = nullptr;
    float _power = 0;
    float _sparkTimer = 0;

    std::vector<Pet> _pets;
    FreshPick _spritePick;
    Pet* _target = nullptr;
    Vec2 _finger;
    Ref<Node> _hintAnchor;
};
