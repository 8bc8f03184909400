#pragma once

#include "celebrations/MagicCelebration.h"
#include "celebrations/NightSky.h"
#include "celebrations/games/ConstellationFigure.h"

// Night falls, and each tap lights the nearest star of a figure. When all of them shine, the figure's picture appears
// within their outline and hands over the reward.
class UIConstellationCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;

private:
    struct Star {
        Ref<::Image> Glow;
        Ref<::Image> Image;
        Vec2 Position;
        float LitAge = 0;
        bool Lit = false;

        bool IsDark() const { return !Lit; }
    };

    struct Line {
        Ref<::Image> Image;
        float Length = 0;
        float Age = 0;
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    // The gaps stay, so that each picture keeps the place of its figure.
    bool CompactsSecretField(std::string_view field) const override { return field != "_figurePictures"; }
    void OnStart() override;
    void OnPress(Vec2 at) override;
    void Tick(float dt) override;

    void ChooseFigure();
    void MarkStarPlace(Vec2 point);
    void RefreshHint();
    void Light(int index);
    void DrawLine(Vec2 from, Vec2 to);
    void TickStar(int index, float dt);
    void TickPicture(float dt);
    Routine PictureRoutine();

    Ref<Sprite> PictureOf(int figure) const;
    Star* NearestDarkStar(Vec2 at);
    void PutBehindStars(Node& node) const { node.SetSiblingIndex(_sky.Rect().SiblingIndex() + 1); }
    Vec2 BoxCenter() const { return OnStage(_boxCenter); }
    float BoxSide() const { return Size().y * _boxSize; }

    std::vector<ConstellationFigure> _figures;
    Sprites _figurePictures; // each stands in for the picture of the figure at its place
    Ref<Sprite> _backgroundSprite;
    Color _skyColor{0.05f, 0.07f, 0.2f, 0.85f};
    Vec2 _boxCenter{0.6f, 0.52f};
    float _boxSize = 0.74f; // of the stage's height
    Ref<Sprite> _starSprite;
    Ref<Sprite> _placeSprite;
    Ref<Sprite> _glowSprite;
    Color _starColor = Color::FromBytes(255, 243, 168);
    float _dimSize = 120;
    float _litSize = 120;
    float _lineWidth = 7;
    Color _lineColor{1, 0.97f, 0.8f, 0.75f};
    Ref<Template> _starEffectTemplate;
    Ref<Template> _placeEffectTemplate;
    float _placeEffectInterval = 0.8f;

    const ConstellationFigure* _figure = nullptr;
    Ref<Sprite> _figurePicture;
    std::vector<Star> _stars;
    std::vector<Line> _lines;
    NightSky _sky;
    Ref<Image> _picture;
    float _hop = -1; // seconds since the picture began to hop
    float _placeEffectTimer = 0;
};
