#pragma once

#include "celebrations/MagicCelebration.h"

// Tubes of food drift through the space station, and the child drags them to a hungry astronaut.
// The reward comes out with the last bite.
class UIAstronautFeedCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;

private:
    struct Tube {
        Ref<UIPooledImage> Image; // gone once the tube is eaten
        Vec2 Base;
        Vec2 Position;
        float Phase = 0;
        float Eating = -1; // seconds since the bite

        bool IsFree() const { return Eating < 0; }
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnSecretFieldCompacted(std::string_view field, const std::vector<bool>* kept) override;
    void OnStart() override;
    bool IsHit(Vec2 at) override { return TubeAt(at) != nullptr; }
    void OnPress(Vec2 at) override;
    void OnMove(Vec2 at) override { _finger = at; }
    void OnRelease(Vec2 at) override;
    void Tick(float dt) override;

    void PlaceAstronaut();
    void ScatterTubes();
    void Drift(Tube& tube);
    void FollowFinger(Tube& tube, float dt);
    void Eat(Tube& tube);
    void Swallow(Tube& tube, float dt);
    void TickAstronaut(float dt);
    void Twinkle();
    void LeadHintToMouth();

    Tube* TubeAt(Vec2 at) { return NearestTube(at, _grabRadius); }
    Tube* NearestTube(Vec2 at, float within);
    bool OnAstronaut(Vec2 at) const;
    Vec2 Mouth() const;
    bool IsFed() const { return _eaten >= _tubeCount; }

    Ref<Sprite> _backgroundSprite;
    Sprites _astronautSprites;
    float _astronautSize = 640;
    Vec2 _astronautAt{0.78f, 0.44f};
    Vec2 _mouthOffset{-0.03f, 0.3f}; // from the astronaut's centre, in astronaut sizes
    std::vector<Vec2> _mouthOffsets; // one for each picture, in place of the above
    Ref<Sprite> _tubeSprite;
    std::vector<Color> _tubePalette{Color::FromBytes(255, 107, 107), Color::FromBytes(79, 179, 255),
                                    Color::FromBytes(255, 179, 60),  Color::FromBytes(126, 217, 87),
                                    Color::FromBytes(181, 124, 255), Color::FromBytes(255, 225, 74)};
    float _tubeSize = 200;
    int _tubeCount = 5;
    Color _twinkleColor{1, 0.85f, 0.3f};
    float _twinkleInterval = 0.12f;
    Rectangle _area{0.08f, 0.22f, 0.52f, 0.64f};
    float _grabRadius = 200;
    float _bodyInset = 0.85f;
    float _followSpeed = 18;
    Color _heartColor = Color::FromBytes(255, 138, 181);
    Ref<Template> _eatEffectTemplate;

    std::vector<Tube> _tubes;
    Ref<UIPooledImage> _astronaut;
    Vec2 _astronautBase;
    Vec2 _mouth;
    Ref<Node> _hintAnchor;
    CelebrationSparkles* _hearts = nullptr;
    CelebrationSparkles* _twinkles = nullptr;
    float _twinkleTimer = 0;
    Tube* _held = nullptr;
    Vec2 _finger;
    int _eaten = 0;
    float _chew = 0; // seconds since the last bite
};
