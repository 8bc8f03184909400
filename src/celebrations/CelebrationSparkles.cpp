#include "celebrations/CelebrationSparkles.h"

#include "engine/base/Random.h"

namespace {

constexpr float Life = 0.6f;

} // namespace

CelebrationSparkles::CelebrationSparkles(Node& parent, Ref<Sprite> sprite, Color color)
    : _parent(parent), _sprite(sprite), _color(color)
{}

void CelebrationSparkles::Spawn(Vec2 at, int count, float spread, float speedMin, float speedMax, float lift,
                                int siblingIndex)
{
    for (int i = 0; i < count; ++i) {
        Sparkle& sparkle = _sparkles.Add(UIPooledImage::Get(*_parent, _sprite, _color, Vec2(Random::Range(28, 52))));
        Node& rect = sparkle.Image->Rect();
        if (siblingIndex >= 0)
            rect.SetSiblingIndex(siblingIndex);
        rect.SetAnchor({0, 0});
        rect.SetPosition(at + Random::InsideUnitCircle() * spread);
        const Vec2 direction = Normalized(Random::InsideUnitCircle());
        sparkle.Velocity = direction * Random::Range(speedMin, speedMax) + Vec2(0, lift);
    }
}

void CelebrationSparkles::Update(float dt)
{
    _sparkles.KeepWhile([dt](Sparkle& sparkle) {
        sparkle.Age += dt;
        const float t = sparkle.Age / Life;
        sparkle.Velocity *= 1 - 3 * dt;
        sparkle.Image->Rect().Move(sparkle.Velocity * dt);
        sparkle.Image->Rect().SetScale(1 - 0.6f * t);
        sparkle.Image->Image().SetRenderAlpha(1 - t * t);
        return t < 1;
    });
}
