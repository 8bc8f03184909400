#pragma once

#include "core/pools/PooledImageList.h"

// Bursts of small pictures in one colour that drift apart, shrink and fade. The owner updates it every frame.
class CelebrationSparkles {
public:
    static constexpr int OnTop = -1;

    CelebrationSparkles(Node& parent, Ref<Sprite> sprite, Color color);

    // They start within `spread` of the point and fly off in all directions, with `lift` added upwards.
    void Spawn(Vec2 at, int count, float spread, float speedMin, float speedMax, float lift, int siblingIndex = OnTop);
    // The everyday burst.
    void Burst(Vec2 at, int count, float spread) { Spawn(at, count, spread, 120, 260, 60); }
    void Launch(Vec2 at, Vec2 velocity, int siblingIndex = OnTop);
    // How long each lives, and the range of their sizes.
    void SetLook(float life, Vec2 sides);
    void Update(float dt);
    void ReleaseAll() { _sparkles.ReleaseAll(); }

private:
    struct Sparkle : PooledImageRecord {
        Vec2 Velocity;
        float Age = 0;
    };

    PooledImageList<Sparkle> _sparkles;
    Ref<Node> _parent;
    Ref<Sprite> _sprite;
    Color _color;
    float _life = 0.6f;
    Vec2 _sides{28, 52};
};
