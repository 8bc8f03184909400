/*
 * Draws one carousel button and passes its presses to the carousel, which decides what they mean.
 * Setup scatters the sparkles once, and the carousel then calls Apply on each layout with the
 * place, scale and highlight. The light, the shadow and the sparkles all follow that highlight.
 */
#include "ui/menu/UICarouselItem.h"

#include "engine/base/Easing.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/FieldList.h"
#include "ui/menu/UICarousel.h"

namespace {

constexpr float SparkleRingMin = 0.5f;
constexpr float SparkleRingMax = 0.7f;
constexpr float SparkleSizeMin = 36;
constexpr float SparkleSizeMax = 72;
constexpr float SparklePeriod = 3.9f;
constexpr float SparkleSpin = 25;

} // namespace

void UICarouselItem::ListFields(FieldList& fields)
{
    fields.Add("_icon", _icon);
    fields.Add("_pool", _pool);
    fields.Add("_shadow", _shadow);
    fields.Add("_group", _group);
    fields.Add("_sparkleSprite", _sparkleSprite);
    fields.Add("_poolColor", _poolColor);
    fields.Add("_shadowColor", _shadowColor);
    fields.Add("_sparkleColor", _sparkleColor);
    fields.Add("_sparkleCount", _sparkleCount);
}

void UICarouselItem::Setup(UICarousel& carousel, int index)
{
    _owner = carousel;
    _index = index;
    // Each sparkle strays by up to 0.3 of its share of the circle, so neighbours stay at least 0.4
    // of a share apart: about 21 degrees with seven. A second call would add another set.
    for (int i = 0; i < _sparkleCount; ++i)
        AddSparkle(Tau * (i + Random::Range(-0.3f, 0.3f)) / _sparkleCount);
}

void UICarouselItem::AddSparkle(float angle)
{
    Node& node = GetNode().CreateChild("Sparkle");
    const float radius = Random::Range(SparkleRingMin, SparkleRingMax);
    node.SetAnchor(Vec2(0.5f, 0.55f) + Direction(angle) * Vec2(radius, 0.9f * radius));
    node.SetSize(Vec2(Random::Range(SparkleSizeMin, SparkleSizeMax)));
    Image& picture = node.Add<Image>();
    picture.SetSprite(_sparkleSprite);
    picture.SetColor(_sparkleColor);
    picture.SetHitTarget(false);
    // Stays off until Apply finds the button highlighted.
    picture.SetEnabled(false);
    _sparkles.push_back({picture, Random::Range(0, Tau)});
}

void UICarouselItem::Apply(Vec2 position, float scale, float alpha, float depth, float highlight)
{
    _depth = depth;
    GetNode().SetPosition(position);
    GetNode().SetScale(scale);
    _group->SetAlpha(alpha);

    // Below this the light would hardly be seen, so the images are switched off and the twinkling
    // is skipped.
    const bool lit = highlight > 0.001f;
    _pool->SetColor(_poolColor.Faded(highlight));
    _pool->SetEnabled(lit);
    _shadow->SetColor(_shadowColor.Faded(highlight));
    _shadow->SetEnabled(lit);
    for (const Sparkle& sparkle : _sparkles) {
        sparkle.Picture->SetEnabled(lit);
        if (lit)
            Twinkle(sparkle, highlight);
    }
}

void UICarouselItem::Twinkle(const Sparkle& sparkle, float highlight) const
{
    const float now = Time::RealNow();
    // Swings between 0 and the highlight, with the random phase keeping the sparkles out of step.
    // It drives both alpha and size, so a faint sparkle is also small, down to 0.4.
    const float shine = SmoothStep(0.5f + 0.5f * std::sin(Tau * now / SparklePeriod + sparkle.Phase)) * highlight;
    sparkle.Picture->SetRenderAlpha(shine);
    sparkle.Picture->GetNode().SetScale(0.4f + 0.6f * shine);
    sparkle.Picture->GetNode().SetRotation(SparkleSpin * now + 30 * sparkle.Phase);
}

void UICarouselItem::OnPointerDown(const PointerEvent& event)
{
    _owner->OnPointerDown(event);
}

void UICarouselItem::OnPointerUp(const PointerEvent& event)
{
    _owner->OnPointerUp(event);
}

void UICarouselItem::OnPointerClick(const PointerEvent&)
{
    // Sent after swipes as well; the carousel sorts those out.
    _owner->OnItemClicked(*this);
}
