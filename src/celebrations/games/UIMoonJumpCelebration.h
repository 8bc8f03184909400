#pragma once

#include "celebrations/MagicCelebration.h"

// Each tap sends an astronaut in a floaty leap to the nearest of a row of pads on the moon. After a few jumps a box
// falls from the sky, and landing on it lets the reward out.
class UIMoonJumpCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;

private:
    enum class HeroState { Standing, Jumping };

    struct Pad {
        Ref<UIPooledImage> Image;
        Vec2 At;
        bool Visited = false;
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void OnPress(Vec2 at) override;
    void Tick(float dt) override;

    void LayPads();
    void RefreshHint();
    void Jump(Pad& target);
    void Fly(float dt);
    void Land();
    void Stand(float dt);
    void PoseHero(float degrees, Vec2 scale);
    void AddPrint();
    void DropBox();
    void LetBoxFall(float dt);
    void RockBox();
    void OpenBox();
    void TickPads();
    void MarkNextNewPad();

    Vec2 HeroCenter() const { return _feet + Vec2(0, _heroSize * _feetOffset); }
    Vec2 BoxAt() const { return _boxPad->At + Vec2(0, 0.42f * _boxSize); }
    Vec2 BoxStart() const { return {BoxAt().x, ScreenTop() + _boxSize}; }
    bool BoxOnGround() const;
    bool EveryPadVisited() const;

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _padSprite;
    float _padSize = 300;
    Color _padColor = Color::FromBytes(127, 233, 255);
    std::vector<Vec2> _spots{{0.1f, 0.3f}, {0.3f, 0.25f}, {0.5f, 0.31f}, {0.7f, 0.24f}, {0.9f, 0.3f}};
    int _startSpot = 1;
    Ref<Template> _padEffectTemplate;
    float _padEffectInterval = 0.4f;
    float _padEffectSize = 0.7f; // in pad sizes
    Sprites _heroSprites;
    float _heroSize = 400;
    float _feetOffset = 0.45f;  // from the hero's feet up to its centre, in hero sizes
    Vec2 _jumpTime{0.8f, 1.5f}; // of a hop in place, and of a leap over half the stage
    Vec2 _jumpHeight{200, 480}; // likewise
    Ref<Sprite> _printSprite;
    Color _printColor{0.35f, 0.33f, 0.45f, 0.6f};
    float _printSize = 70;
    int _printCount = 14;
    Ref<Template> _landEffectTemplate;
    int _jumpsForBox = 5;
    Ref<Sprite> _boxSprite;
    float _boxSize = 220;
    Ref<Template> _openEffectTemplate;

    std::vector<Pad> _pads;
    std::vector<Ref<UIPooledImage>> _prints;
    float _padEffectTimer = 0;
    std::size_t _padEffectNext = 0;

    Ref<UIPooledImage> _hero;
    HeroState _state = HeroState::Standing;
    Vec2 _feet;
    Pad* _current = nullptr;
    Pad* _target = nullptr;
    Pad* _pending = nullptr; // tapped while the hero was busy
    float _time = 0;
    float _duration = 0;
    float _height = 0;
    float _landed = 1; // seconds since the last landing
    int _jumps = 0;

    Ref<UIPooledImage> _box;
    Pad* _boxPad = nullptr;
    float _boxFall = 0;
    bool _boxOpened = false;
};
