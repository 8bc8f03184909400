#pragma once

#include "engine/base/Easing.h"

// Paths and rhythms that several mini-games share.

inline Vec2 Bezier(Vec2 from, Vec2 control, Vec2 to, float t)
{
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

// A throw: the curve whose control point lies `lift` above the middle of the way.
inline Vec2 Toss(Vec2 from, Vec2 to, float lift, float t)
{
    return Bezier(from, (from + to) / 2.f + Vec2(0, lift), to, t);
}

// A jump that is `height` above the straight way at its middle.
inline Vec2 Jump(Vec2 from, Vec2 to, float height, float t)
{
    return Toss(from, to, 2 * height, t);
}

// One frame's step of a point that chases its target, slowing as it nears.
inline Vec2 Chase(Vec2 point, Vec2 target, float rate, float dt)
{
    return Lerp(point, target, FollowShare(rate, dt));
}

// Counts a timer down. Says when it has run out, and then starts it again.
inline bool Every(float interval, float& timer, float dt)
{
    timer -= dt;
    if (timer > 0)
        return false;
    timer = interval;
    return true;
}
