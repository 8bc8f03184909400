#pragma once

#include "engine/base/Math.h"

// Curves from 0 to 1. Each keeps its argument within 0..1 first.

constexpr float SmoothStep(float t)
{
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

constexpr float SmootherStep(float t)
{
    t = Clamp01(t);
    return t * t * t * (t * (6 * t - 15) + 10);
}

constexpr float EaseIn(float t)
{
    t = Clamp01(t);
    return t * t;
}

constexpr float EaseOut(float t)
{
    return 1 - EaseIn(1 - t);
}

constexpr float EaseOutCubic(float t)
{
    const float left = 1 - Clamp01(t);
    return 1 - left * left * left;
}

inline float EaseInOutSine(float t)
{
    return 0.5f - 0.5f * std::cos(Pi * Clamp01(t));
}

// Overshoots to about 1.1 before it settles: for things that pop into view.
constexpr float BackOut(float t)
{
    const float u = Clamp01(t) - 1;
    return 1 + u * u * (2.7f * u + 1.7f);
}

// Rises to 1 halfway and falls back to 0: a hop or a pulse.
inline float Arch(float t)
{
    return std::sin(Pi * Clamp01(t));
}

// The share of the remaining way that a follower covers in `dt`, the same at any frame rate.
inline float FollowShare(float rate, float dt)
{
    return Clamp01(1 - std::exp(-rate * dt));
}
