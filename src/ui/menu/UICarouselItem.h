/*
 * Declares a carousel button that keeps its index and last depth for the carousel to read, and
 * takes its whole look from the values passed to Apply.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/PointerEvent.h"

class CanvasGroup;
class UICarousel;

// One button of the carousel. At the front it stands in a pool of light, with sparkles around it.
class UICarouselItem final : public Component, public IPressHandler, public IClickHandler {
public:
    void ListFields(FieldList& fields) override;

    // Call once, right after the item is created: the press handlers use the owner it sets.
    void Setup(UICarousel& carousel, int index);
    void SetIcon(Ref<Sprite> sprite) { _icon->ShowSprite(sprite); }
    // Sets the depth that the carousel sorts by, so it has to run before the order or the front
    // item is worked out.
    void Apply(Vec2 position, float scale, float alpha, float depth, float highlight);

    int Index() const { return _index; }
    // 1 at the front and 0 at the back.
    float Depth() const { return _depth; }

private:
    struct Sparkle {
        Ref<Image> Picture;
        // In radians. It offsets both the twinkle and the rotation.
        float Phase = 0;
    };

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void AddSparkle(float angle);
    void Twinkle(const Sparkle& sparkle, float highlight) const;

    Ref<Image> _icon;
    Ref<Image> _pool;
    Ref<Image> _shadow;
    Ref<CanvasGroup> _group;
    Ref<Sprite> _sparkleSprite;
    Color _poolColor{1, 0.97f, 0.8f, 0.85f};
    Color _shadowColor{0.35f, 0.2f, 0.04f, 0.25f};
    Color _sparkleColor{1, 0.95f, 0.75f, 1};
    // Read in Setup, so a later change adds no sparkles.
    int _sparkleCount = 7;

    Ref<UICarousel> _owner;
    int _index = 0;
    float _depth = 0;
    std::vector<Sparkle> _sparkles;
};
