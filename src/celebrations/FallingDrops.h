#pragma once

#include "core/pools/PooledImageList.h"

// Drops that fall on a stage, each until it reaches a floor of its own. The owner updates it every frame.
class FallingDrops {
public:
    explicit FallingDrops(float gravity) : _gravity(gravity) {}

    void Spawn(Node& stage, Ref<Sprite> sprite, Color color, float side, Vec2 at, Vec2 velocity, float floorY);
    void Update(float dt);
    void ReleaseAll() { _drops.ReleaseAll(); }

private:
    struct Drop : PooledImageRecord {
        Vec2 Velocity;
        float FloorY = 0;
    };

    PooledImageList<Drop> _drops;
    float _gravity;
};
