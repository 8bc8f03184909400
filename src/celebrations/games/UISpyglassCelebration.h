#pragma once

#include "celebrations/MagicCelebration.h"

// The beach lies in darkness but for the view of a spyglass, which follows the finger. Whatever stays in view for a
// moment is found and jumps into the light. The last find brings the reward and lifts the darkness.
class UISpyglassCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;

private:
    struct Thing {
        Ref<UIPooledImage> Image;
        Vec2 Position;
        float Seen = 0; // seconds in view, less those out of it
        float FoundAge = 0;
        float Phase = 0;
        bool Found = false;
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;
    void OnPress(Vec2 at) override { MoveLens(at); }
    void OnMove(Vec2 at) override { MoveLens(at); }

    // Held upright, the beach is the part of it that the screen shows.
    Vec2 InArea(Vec2 fraction) const { return OnStage(AcrossSeen(_area).PointAt(fraction)); }
    void HideThings();
    void MoveLens(Vec2 at);
    void Lurk(Thing& thing, float dt);
    void Rejoice(Thing& thing, float dt);
    void Find(Thing& thing);
    Routine LiftDarkness();

    Ref<Sprite> _backgroundSprite;
    Sprites _thingSprites;
    int _thingCount = 4;
    float _thingSize = 260;
    Rectangle _area{0.07f, 0.1f, 0.86f, 0.32f};
    float _findTime = 0.25f;
    Ref<Template> _foundEffectTemplate;
    float _lensRadius = 210;
    Ref<Sprite> _holeSprite;        // the darkness, with a round hole in its middle
    float _holeFraction = 0.09375f; // the hole's diameter, in fractions of that picture
    Color _shadeColor{0.02f, 0.03f, 0.1f, 0.9f};
    Ref<Sprite> _rimSprite;
    float _rimScale = 1.12f;

    std::vector<Thing> _things;
    Ref<UIPooledImage> _hole;
    Ref<UIPooledImage> _rim;
    Ref<Node> _hintAnchor;
    Vec2 _lens;
};
