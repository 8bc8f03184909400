/*
 * Throws pooled pictures outwards and runs them until they have faded. Spawn scatters starting
 * points and directions and hands each piece to Launch, which takes a picture from the pool.
 * Update moves, shrinks and fades the pieces and lets go of those past their life. That life is
 * read on every update, so SetLook also affects pieces in flight, while their size is fixed at
 * launch.
 */
#include "celebrations/CelebrationSparkles.h"

#include "engine/base/Random.h"

CelebrationSparkles::CelebrationSparkles(Node& parent, Ref<Sprite> sprite, Color color)
    : _parent(parent), _sprite(sprite), _color(color)
{}

void CelebrationSparkles::Spawn(Vec2 at, int count, float spread, float speedMin, float speedMax, float lift,
                                int siblingIndex)
{
    for (int i = 0; i < count; ++i) {
        const Vec2 from = at + Random::InsideUnitCircle() * spread;
        const Vec2 direction = Normalized(Random::InsideUnitCircle());
        Launch(from, direction * Random::Range(speedMin, speedMax) + Vec2(0, lift), siblingIndex);
    }
}

void CelebrationSparkles::Launch(Vec2 at, Vec2 velocity, int siblingIndex)
{
    Sparkle& sparkle = _sparkles.Add(UIPooledImage::Get(*_parent, _sprite, _color, Vec2(Random::Range(_sides))));
    Node& rect = sparkle.Image->Rect();
    if (siblingIndex >= 0)
        rect.SetSiblingIndex(siblingIndex);
    rect.SetAnchor({0, 0});
    rect.SetPosition(at);
    sparkle.Velocity = velocity;
}

void CelebrationSparkles::SetLook(float life, Vec2 sides)
{
    _life = life;
    _sides = sides;
}

void CelebrationSparkles::Update(float dt)
{
    _sparkles.KeepWhile([&](Sparkle& sparkle) {
        sparkle.Age += dt;
        const float t = sparkle.Age / _life;
        // A frame of 0.02 seconds keeps 94 percent of the speed. Halfway through its life a piece
        // has scale 0.7 and opacity 0.75.
        sparkle.Velocity *= 1 - 3 * dt;
        sparkle.Image->Rect().Move(sparkle.Velocity * dt);
        sparkle.Image->Rect().SetScale(1 - 0.6f * t);
        sparkle.Image->Image().SetRenderAlpha(1 - t * t);
        return t < 1;
    });
}
