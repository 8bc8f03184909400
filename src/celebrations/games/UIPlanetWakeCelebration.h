#pragma once

#include "celebrations/MagicCelebration.h"
#include "celebrations/NightSky.h"

// Planets doze around the sun, and each tap wakes the nearest one and sets it circling. When all are awake the sun
// blazes up and hands over the reward.
class UIPlanetWakeCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;

private:
    struct Planet {
        Ref<UIPooledImage> Image;
        Ref<UIPooledImage> Moon;
        std::vector<Ref<::Image>> Dots;
        float Orbit = 0; // its radius, as a fraction of the stage's height
        float Angle = 0;
        float Speed = 0;  // radians a second
        float Target = 0; // the speed at which it cruises
        float Phase = 0;
        float Awake = -1; // seconds since it woke

        bool IsAsleep() const { return Awake < 0; }
        Vec2 Position() const { return Image->Rect().Position(); }
    };

    void OnStart() override;
    void OnPress(Vec2 at) override;
    void Tick(float dt) override;

    void ScatterStars();
    void DotOrbits();
    void PutPlanetsToSleep();
    void LayOut();
    void RefreshHint();
    void TickSun(float dt);
    void Doze(Planet& planet, float dt);
    void Circle(Planet& planet, float dt, bool trailDue);
    void CircleMoon(Planet& planet, Vec2 around);
    Routine BlazeRoutine();

    Vec2 Center() const { return OnStage(_center); }
    Vec2 OnOrbit(const Planet& planet, float angle) const;

    Color _skyColor{0.03f, 0.04f, 0.14f, 0.9f};
    Ref<Sprite> _starSprite;
    int _starCount = 36;
    Ref<Sprite> _sunSprite;
    float _sunSize = 260;
    Vec2 _center{0.5f, 0.48f};
    Ref<Sprite> _raysSprite;
    Color _raysColor{1, 0.8f, 0.3f, 0.5f}; // tints the sun too
    std::vector<float> _orbits{0.19f, 0.27f, 0.34f, 0.40f};
    float _orbitStretch = 1.4f;
    Ref<Sprite> _dotSprite;
    int _dotsPerOrbit = 28;
    float _dotSize = 18;
    Color _dotColor{1, 1, 1, 0.4f};
    float _orbitSpeed = 0.7f; // radians a second, on the innermost orbit
    Sprites _planetSprites;
    float _planetSize = 180;
    Color _sleepColor{0.5f, 0.5f, 0.62f};
    Ref<Sprite> _moonSprite;
    float _moonSize = 64;
    Color _trailColor = Color::FromBytes(255, 243, 168);
    Ref<Template> _wakeEffectTemplate;

    std::vector<Planet> _planets;
    std::vector<Ref<Image>> _stars;
    NightSky _sky;
    Ref<UIPooledImage> _sun;
    Ref<UIPooledImage> _rays;
    CelebrationSparkles* _trail = nullptr;
    float _trailTimer = 0;
    bool _blazing = false;
    float _blaze = 0;
    Vec2 _laidOut; // the stage size that everything is placed for
};
