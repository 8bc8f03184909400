#pragma once

#include "celebrations/MagicCelebration.h"

// Eggs lie in nests in a cave. Every tap cracks one further, until a baby dragon pops out, yawns and puffs a smoke
// ring. The last one to hatch yawns up the reward.
class UIDragonEggCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;

private:
    struct Egg {
        static constexpr float Still = -1;

        int Index = 0;
        Ref<UIPooledImage> Shell;
        Ref<UIPooledImage> Cracks;
        Ref<UIPooledImage> Dragon;
        Ref<UIPooledImage> Ring;
        ::Color Color;
        Vec2 Position; // the egg's centre, and later its dragon's
        int Taps = 0;
        float Wobble = Still; // seconds since the last tap
        float DragonAge = 0;
        float RingAge = 0;
        bool IsSpecial = false;

        bool IsWhole() const { return !!Shell; }
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;
    bool IsHit(Vec2 at) override { return EggAt(at) != nullptr; }
    void OnPress(Vec2 at) override;

    Egg* EggAt(Vec2 at);
    Egg* FirstWholeEgg();
    void LayEgg(Vec2 at, Color color);
    void Hatch(Egg& egg);
    void Rock(Egg& egg, float dt);
    void Hop(Egg& egg, float dt);
    void Yawn(Egg& egg);
    void RaiseRing(Egg& egg, float dt);
    Vec2 HeadOf(const Egg& egg) const { return egg.Position + _headOffset * _dragonSize; }

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _nestSprite;
    Ref<Sprite> _eggSprite;
    Sprites _crackSprites; // one for each tap before the hatching
    float _eggSize = 260;
    std::vector<Vec2> _spots{{0.32f, 0.40f}, {0.58f, 0.47f}, {0.80f, 0.40f}};
    std::vector<Color> _eggColors{Color::FromBytes(154, 230, 122), Color::FromBytes(255, 168, 214),
                                  Color::FromBytes(143, 200, 255), Color::FromBytes(201, 166, 255),
                                  Color::FromBytes(255, 200, 106)};
    Ref<Template> _shellEffectTemplate;
    Ref<Sprite> _dragonSprite; // hatches in its egg's colour when there are no hatchling pictures
    Sprites _hatchlingSprites;
    float _dragonSize = 320;
    Ref<Sprite> _smokeRingSprite;
    Vec2 _headOffset{0.14f, 0.32f}; // in dragon sizes
    Color _smokeColor{0.92f, 0.92f, 0.96f, 0.9f};

    std::vector<Egg> _eggs;
    Sprites _hatchlings;
    bool _finishing = false;
};
