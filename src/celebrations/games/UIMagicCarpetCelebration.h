/*
 * Holds the state of a game in which a carpet chases the last touched point and gathers lanterns.
 * Press and move only store that point, and Tick does all the moving. Lanterns live by value in
 * one vector, each with its own circle, age and pair of pooled images, and they pass from circling
 * to taken and are then erased.
 */
#pragma once

#include "celebrations/MagicCelebration.h"

// A flying carpet follows the finger through the night and gathers the lanterns that circle there. The reward flies out
// of the last one.
class UIMagicCarpetCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;

private:
    // Age counts while it circles and TakenAge once it is taken, so each phase has its own clock
    // from zero.
    struct Lantern {
        Ref<UIPooledImage> Image; // none once it is gone
        Ref<UIPooledImage> Glow;
        Vec2 Center; // of its circle
        Vec2 Position;
        float Angle = 0;
        // The direction of travel, 1 or -1.
        float Turn = 1;
        float Age = 0;
        float Phase = 0;
        bool Taken = false;
        float TakenAge = 0;

        bool IsCircling() const { return !Taken; }
        // Keeps the picture and its glow together, and needs both images to be present.
        void MoveTo(Vec2 at)
        {
            Position = at;
            Image->Rect().SetPosition(at);
            Glow->Rect().SetPosition(at);
        }
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;
    void OnPress(Vec2 at) override { _target = at; }
    void OnMove(Vec2 at) override { _target = at; }

    Rectangle AreaOnStage(const Rectangle& area) const;
    float ClearanceAt(Vec2 at) const;
    Vec2 FindRoomyPlace() const;
    void SpawnLantern();
    void TickCarpet(float dt);
    void TickLanterns(float dt);
    void Circle(Lantern& lantern, float dt);
    void FloatAway(Lantern& lantern, float dt);
    bool IsWithinReach(const Lantern& lantern) const;
    void Collect(Lantern& lantern);
    void TickHint(float dt);

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _carpetSprite;
    float _carpetSize = 340; // its width
    Vec2 _carpetStart{0.2f, 0.5f};
    float _followSharpness = 5;
    float _maxTilt = 14;
    Rectangle _flyArea{0.08f, 0.18f, 0.84f, 0.74f};
    Ref<Sprite> _lanternSprite;
    float _lanternSize = 170; // its height
    Ref<Sprite> _glowSprite;
    Color _glowColor{1, 0.8f, 0.35f, 1};
    int _lanternCount = 7;
    int _lanternsAtOnce = 3;
    Rectangle _lanternArea{0.32f, 0.42f, 0.6f, 0.48f};
    float _lanternSpeed = 90;
    float _lanternCircle = 140;
    float _spawnClearance = 2.2f; // in lantern sizes
    Ref<Template> _collectEffectTemplate;

    std::vector<Lantern> _lanterns;
    Ref<Node> _carpet;
    Ref<Node> _hintAnchor;
    Vec2 _carpetAt; // without its bob
    Vec2 _carpetVelocity;
    // Read only while the finger is down, so an old value does no harm after it lifts.
    Vec2 _target;
    // Counts the lanterns ever made, not those in the list.
    int _spawned = 0;
    int _taken = 0;
    float _hintTime = 0;
};
