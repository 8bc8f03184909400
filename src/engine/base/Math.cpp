/*
 * Wraps, steps, compares and turns numbers and vectors, with the degenerate cases settled here so
 * that callers need no checks for a zero length.
 */
#include "engine/base/Math.h"

float Repeat(float value, float length)
{
    // Rounding down handles negatives: -1 in a length of 6 gives -1 + 6 = 5. The clamp catches
    // rounding at the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    const float distance = Distance(from, to);
    // Arriving exactly avoids overshoot, and the test for zero avoids a division by it when
    // maxStep is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float DeltaAngle(float fromDegrees, float toDegrees)
{
    const float turn = Repeat(toDegrees - fromDegrees, 360);
    // From 10 to 350 the wrapped turn is 340, so the result is -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value)
{
    return static_cast<int>(std::lrint(value));
}

bool Approximately(float a, float b)
{
    // The tolerance is absolute for values up to 1 and grows with the larger one beyond.
    return std::abs(a - b) <= 1e-6f * std::max({1.f, std::abs(a), std::abs(b)});
}

Vec2 Normalized(Vec2 v)
{
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

Vec2 Direction(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

float AngleOf(Vec2 v)
{
    return std::atan2(v.y, v.x);
}

Vec2 Rotated(Vec2 v, float degrees)
{
    const Vec2 turn = Direction(Radians(degrees));
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}
