#pragma once

#include "celebrations/MagicCelebration.h"

#include <array>
#include <optional>

// A unicorn gallops after the finger from one cloud to the other and back, and paints a few bands of a rainbow at each
// crossing. The reward comes out of the cloud where it stops. A place on the arc runs from 0 on the left to 1.
class UIRainbowCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;

private:
    struct Band {
        Ref<Image> Ring;
        Ref<Image> Glow;
        CelebrationSparkles* Sparkles = nullptr;
        float Radius = 0;

        // Either way the fill runs up over the top.
        void StartFrom(FillOrigin origin);
        void Fill(float amount);
    };

    struct Cloud {
        Ref<Node> Body;
        Ref<Node> Puff;
        std::optional<float> Bounce; // seconds since the unicorn landed
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;
    void OnPress(Vec2 at) override { OnMove(at); }
    void OnMove(Vec2 at) override;
    void OnRelease(Vec2) override { _target = _t; }

    Vec2 ArcCenter() const { return OnStage(_arcCenter); }
    Vec2 PointAt(float place, float radius) const { return ArcCenter() + Direction((1 - place) * Pi) * radius; }
    Vec2 ArcPoint(float place) const { return PointAt(place, _arcRadius * _arcSize); }
    float ArcPlace(Vec2 point) const;
    // Turns a share of the current crossing into a place, and back again.
    float FromHome(float share) const { return _home == 0 ? share : 1 - share; }
    int FarEnd() const { return 1 - _home; }
    Vec2 CloudPoint(int side) const { return ArcPoint(side) - Vec2(0, _cloudDrop); }
    Vec2 PuffPoint(int side) const;
    int FirstBandOf(int crossing) const;

    void MakeBands();
    void MakeClouds();
    void PrepareCrossing();
    void Gallop(float dt);
    void PlaceUnicorn(float bob);
    void PaintBands(float dt);
    void MoveBrush(std::optional<Vec2> tip, float dt);
    void Arrive();
    Routine ClosingRoutine();
    void BobCloud(int side, float dt);

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _bandSprite; // a whole ring, like its glow
    float _arcSize = 1400;   // the side of the outermost band's picture
    Vec2 _arcCenter{0.57f, 0.3f};
    float _arcRadius = 0.39f;    // of the unicorn's path, in arc sizes
    float _bandMiddle = 0.4624f; // the radius of a band's middle line, in fractions of its picture
    float _bandHole = 0;         // the share of both pictures' width that is empty
    float _bandStep = 0.9249f;   // each band's size, in fractions of the one around it
    Ref<Sprite> _bandGlowSprite;
    float _bandGlowAlpha = 0.9f;
    float _bandGlowLight = 0.3f;
    std::vector<Color> _bandColors{Color::FromBytes(255, 31, 61),  Color::FromBytes(255, 138, 0),
                                   Color::FromBytes(255, 225, 0),  Color::FromBytes(46, 209, 74),
                                   Color::FromBytes(30, 144, 255), Color::FromBytes(138, 43, 226)};
    Ref<Sprite> _glowSprite;
    float _glowSize = 260;
    Ref<Sprite> _cloudSprite;
    float _cloudSize = 460;
    float _cloudDrop = -90;
    float _cloudStand = 180;
    float _puffScale = 0.75f;
    Vec2 _puffOffset{0.3f, -0.15f}; // in cloud sizes, towards the middle
    Ref<Sprite> _unicornSprite;
    float _unicornSize = 260;
    float _standHeight = 0.36f; // in unicorn sizes
    float _runSpeed = 0.9f;     // crossings per second
    int _trips = 3;
    float _landAssist = 0.15f; // a finger this close to the far end counts as being there

    std::vector<Band> _bands;
    std::array<Cloud, 2> _clouds;
    Ref<Image> _glow;
    Ref<Node> _unicorn;
    Ref<Node> _hintAnchor;
    float _t = 0;      // the unicorn's place
    float _target = 0; // the finger's place
    int _home = 0;     // the side where the current crossing began
    int _arrived = 0;
    float _gallop = 0;
    bool _done = false;
};
