/*
 * Spawn gives a pooled picture a velocity and a floor, and Update lets gravity pull it down until
 * it reaches that floor.
 */
#include "celebrations/FallingDrops.h"

void FallingDrops::Spawn(Node& stage, Ref<Sprite> sprite, Color color, float side, Vec2 at, Vec2 velocity, float floorY)
{
    Drop& drop = _drops.Add(UIPooledImage::Get(stage, sprite, color, Vec2(side)));
    drop.Image->Image().SetPreserveAspect(true);
    drop.Image->Rect().SetAnchor({0, 0});
    drop.Image->Rect().SetPosition(at);
    drop.Velocity = velocity;
    drop.FloorY = floorY;
}

void FallingDrops::Update(float dt)
{
    _drops.KeepWhile([&](Drop& drop) {
        // Gravity acts before the move, so it already counts in a drop's first frame.
        drop.Velocity.y -= _gravity * dt;
        drop.Image->Rect().Move(drop.Velocity * dt);
        return drop.Image->Rect().Position().y > drop.FloorY;
    });
}
