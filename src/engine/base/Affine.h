#pragma once

#include "engine/base/Math.h"

// A map of the plane: where its two axes and its origin end up.
struct Affine {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin{0, 0};

    Vec2 Vector(Vec2 v) const { return XAxis * v.x + YAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + Origin; }
    float Determinant() const { return XAxis.x * YAxis.y - XAxis.y * YAxis.x; }

    // `inner` first, then this.
    Affine operator*(const Affine& inner) const
    {
        return {Vector(inner.XAxis), Vector(inner.YAxis), Point(inner.Origin)};
    }

    // A map that flattens the plane has no inverse; its stand-in sends everything to the origin.
    Affine Inverse() const
    {
        const float determinant = Determinant();
        const float k = std::abs(determinant) > 1e-12f ? 1 / determinant : 0;
        Affine inverse{Vec2(YAxis.y, -XAxis.y) * k, Vec2(-YAxis.x, XAxis.x) * k, Vec2(0)};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }
};
