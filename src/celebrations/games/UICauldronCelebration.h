#pragma once

#include "celebrations/MagicCelebration.h"

// Ingredients bob around a cauldron. Each one that the child drags in, or simply taps, gives the brew a new colour, and
// the last one sets off a fountain of sparkles that brings up the reward.
class UICauldronCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;

private:
    enum class State { Idle, Dragged, Flying, Returning, Gone };

    struct Ingredient {
        Ref<UIPooledImage> Image;
        Vec2 Home;
        enum State State = State::Idle;
        Vec2 FlyFrom;
        float FlyTime = 0; // from 0 to 1
        float Phase = 0;

        bool IsIdle() const { return State == State::Idle; }
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;
    bool IsHit(Vec2 at) override { return IngredientAt(at) != nullptr; }
    void OnPress(Vec2 at) override;
    void OnMove(Vec2 at) override;
    void OnRelease(Vec2 at) override;

    Vec2 Mouth() const { return OnStage(_cauldronAt) + _mouthOffset * _cauldronSize; }
    bool IsFull() const { return _added == static_cast<int>(_ingredients.size()); }
    Ingredient* IngredientAt(Vec2 at);
    void SetOutCauldron();
    void SetOutIngredients();
    void MoveIngredient(Ingredient& ingredient, float dt);
    void FlyIntoBrew(Ingredient& ingredient, float dt);
    void Splash();
    void Simmer(float dt);
    void AddBubble();
    void Twinkle(float dt);
    void LeadHint();

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _cauldronSprite;
    float _cauldronSize = 460;
    Vec2 _cauldronAt{0.57f, 0.3f};
    Vec2 _mouthOffset{0, 0.35f}; // in cauldron sizes, like the brew's width and the splash's rise
    float _brewWidth = 0.7f;
    Ref<Sprite> _brewSprite;
    std::vector<Color> _brewColors{Color::FromBytes(126, 217, 87), Color::FromBytes(79, 179, 255),
                                   Color::FromBytes(255, 126, 200), Color::FromBytes(181, 124, 255),
                                   Color::FromBytes(255, 210, 63)};
    Ref<Sprite> _bubbleSprite;
    Ref<Template> _splashEffectTemplate;
    float _splashRise = 0.15f;
    Sprites _ingredientSprites;
    float _ingredientSize = 230;
    Color _twinkleColor{1, 0.85f, 0.3f, 1};
    float _twinkleInterval = 0.12f;
    std::vector<Vec2> _spots{{0.27f, 0.26f}, {0.31f, 0.62f}, {0.57f, 0.82f}, {0.83f, 0.62f}, {0.87f, 0.26f}};
    float _grabRadius = 170;
    float _dropRadius = 260;
    float _tapSlop = 30;

    std::vector<Ingredient> _ingredients;
    std::vector<Fleeting> _bubbles;
    Ref<UIPooledImage> _brew;
    Ref<Node> _hintAnchor;
    CelebrationSparkles* _twinkles = nullptr;
    Ingredient* _dragged = nullptr;
    Vec2 _pressAt;
    float _moved = 0;
    Color _brewFrom;
    Color _brewTo;
    float _brewBlend = 1;
    int _added = 0;
    float _bubbleTimer = 0;
    float _twinkleTimer = 0;
    float _fountain = 0; // seconds since the last ingredient went in
};
