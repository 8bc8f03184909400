#pragma once

#include "celebrations/MagicCelebration.h"

// Frogs jump out of a pond onto lily pads, and a tap turns one into a hero for a moment. After a few such catches the
// prince comes out: caught, he stays, and the reward flies out of him.
class UIFrogPrinceCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;

private:
    // A frog jumps in onto its pad, and out again into the water.
    enum class State { JumpIn, Sitting, JumpOut, Hero };

    struct Frog {
        Ref<UIPooledImage> Image; // none once it is gone
        int Pad = 0;
        enum State State = State::JumpIn;
        Vec2 From;
        Vec2 To;
        float Time = 0; // seconds in its state
        bool IsPrince = false;

        bool IsStillAFrog() const { return State != State::Hero; }
        void Begin(enum State state, Vec2 from, Vec2 to)
        {
            State = state;
            From = from;
            To = to;
            Time = 0;
        }
    };

    struct Pad {
        Ref<Node> Leaf;
        Vec2 At;
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;
    bool IsHit(Vec2 at) override { return FrogAt(at) != nullptr; }
    void OnPress(Vec2 at) override;

    void LayOutPond(const Rectangle& backdrop);
    Vec2 SeatOn(int pad, float size) const;
    Vec2 WaterBeside(int pad) const;
    Frog* FrogAt(Vec2 at);
    void SpawnWhenDue(float dt);
    void Spawn();
    void TickFrog(Frog& frog, float dt);
    void Leap(Frog& frog);
    void Sit(Frog& frog);
    void Dance(Frog& hero);
    void Catch(Frog& frog);
    void Splash(Vec2 at);
    void StirWater(float dt);

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _pondSprite;            // none when the background has a pond of its own
    Vec2 _pondCenter{0.5399f, 0.3389f}; // in fractions of the background, like the width
    float _pondWidth = 0.8896f;
    Vec2 _pondSize{1350, 560}; // gives the pond its shape when it has no picture
    Ref<Sprite> _rippleSprite;
    Color _rippleColor{1, 1, 1, 0.7f};
    Ref<Template> _splashEffectTemplate;
    Ref<Sprite> _padSprite;
    float _padSize = 240;
    // The pads, in fractions of the pond from its centre.
    std::vector<Vec2> _spots{{-0.33f, -0.02f}, {-0.12f, -0.20f}, {0.12f, 0.06f}, {0.30f, -0.14f}};
    Ref<Sprite> _frogSprite;
    float _frogSize = 180;
    float _sitTime = 2.6f;
    float _jumpTime = 0.45f;
    float _jumpHeight = 140;
    Vec2 _spawnDelay{0.5f, 1.3f};
    int _maxFrogs = 2;
    int _catchesForPrince = 4;
    float _tapRadius = 200;
    Sprites _heroSprites;
    float _heroSize = 330;
    Ref<Template> _heartEffectTemplate;
    Ref<Template> _magicEffectTemplate;

    std::vector<Frog> _frogs;
    std::vector<Fleeting> _ripples;
    std::vector<Pad> _pads;
    std::vector<int> _freePads;
    Sprites _heroes;
    Vec2 _pondAt;
    float _spawnTimer = 0.4f;
    int _caught = 0;
    std::size_t _heroIndex = 0;
    bool _done = false;
};
