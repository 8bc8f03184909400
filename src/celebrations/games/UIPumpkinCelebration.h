#pragma once

#include "celebrations/MagicCelebration.h"

#include <optional>

// Every tap swings the wand: the pumpkin becomes a carriage, and each mouse a horse with a rein. One more tap opens the
// carriage, which gives up the reward and rides away.
class UIPumpkinCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;

private:
    struct Thing {
        Ref<UIPooledImage> Image;
        Ref<Node> Rein;
        float ReinGrow = 0;
        Ref<Sprite> After;
        float AfterSize = 0;
        float Size = 0;
        float X = 0;
        float Phase = 0;
        bool Changed = false;
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;
    void OnPress(Vec2 at) override;

    Thing& Carriage() { return _things.front(); }
    // What the next tap is for: the first thing still to be changed, and in the end the carriage.
    Thing& NextThing() { return _things[_next % _things.size()]; }
    Vec2 CenterOf(const Thing& thing) const;
    Vec2 WandSpotOf(const Thing& thing) const;
    void AddThing(float x, Ref<Sprite> before, float size, Ref<Sprite> after, float afterSize);
    Routine ChangeRoutine();
    Routine ShrinkAndSwap();
    void Harness(Thing& horse);
    Routine RideRoutine();
    void Bounce(Thing& thing);
    void StretchRein(Thing& horse, float dt);
    void MoveWand(float dt);

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _pumpkinSprite;
    Ref<Sprite> _carriageSprite;
    Ref<Sprite> _mouseSprite;
    Ref<Sprite> _horseSprite;
    float _pumpkinSize = 430;
    float _carriageSize = 610;
    float _mouseSize = 200;
    float _horseSize = 300;
    float _groundY = 0.22f;
    float _carriageX = 0.44f;
    float _carriageDrop = 33; // makes up for the empty margin under its wheels
    std::vector<float> _horseX{0.68f, 0.84f};
    Ref<Template> _magicEffectTemplate;
    Vec2 _reinFrom{0.4f, -0.02f}; // in carriage sizes from its centre
    Vec2 _reinTo{0.15f, 0.05f};   // in horse sizes from its centre
    Color _reinColor{0.55f, 0.3f, 0.1f, 1};
    float _reinWidth = 7;
    Ref<Sprite> _wandSprite;
    float _wandSize = 240;
    float _wandTilt = 50;
    float _rideSpeed = 800;

    std::vector<Thing> _things; // the pumpkin, then the mice
    Ref<Node> _wand;
    std::optional<float> _wandSwing; // seconds into a swing
    std::size_t _next = 0;
    bool _busy = false;
    bool _opened = false;
    bool _riding = false;
    float _rideX = 0;
    float _rideVelocity = 0;
};
