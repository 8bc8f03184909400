#pragma once

#define GLM_FORCE_CTOR_INIT
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Tau = 2 * Pi;

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

// Unlike std::clamp this is defined when the bounds cross, as they do on a tiny screen.
template <class T>
constexpr T Clamp(T value, T low, T high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.f, 1.f);
}

// The blends keep t within 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

// How far `value` lies from `from` to `to`, within 0..1.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Zero counts as positive.
constexpr float Sign(float value)
{
    return value < 0 ? -1.f : 1.f;
}

// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
// The shortest turn from one angle to the other, in -180..180 degrees.
float DeltaAngle(float fromDegrees, float toDegrees);
// Halves go to the even neighbour.
int RoundToInt(float value);
bool Approximately(float a, float b);

inline float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

inline float LengthSquared(Vec2 v)
{
    return Dot(v, v);
}

inline float Length(Vec2 v)
{
    return std::sqrt(Dot(v, v));
}

inline float Distance(Vec2 a, Vec2 b)
{
    return Length(a - b);
}

// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 Direction(float radians);
float AngleOf(Vec2 v); // in radians
Vec2 Rotated(Vec2 v, float degrees);
