/*
 * Answers questions about upright rectangles with y pointing up, and builds new ones from corners.
 * The far edges are derived from corner and size, so moving x or y moves the whole rectangle.
 */
#pragma once

#include "engine/base/Math.h"

// An upright rectangle, given by its bottom-left corner and its size.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The corners are not sorted: swapped ones give a negative size.
    static Rectangle FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {Right(), Top()}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return PointAt(Vec2(0.5f)); }
    Vec2 PointAt(Vec2 fraction) const { return Min() + Size() * fraction; }

    // The right and top edges are left out, so neighbours do not both claim a shared edge and an
    // empty rectangle contains nothing.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Top(); }
    // Edges that only touch do not overlap.
    bool Overlaps(const Rectangle& other) const
    {
        return other.Right() > x && other.x < Right() && other.Top() > y && other.y < Top();
    }
    // May lie on the right or top edge, which Contains rejects.
    Vec2 Nearest(Vec2 point) const { return {Clamp(point.x, x, Right()), Clamp(point.y, y, Top())}; }
    // A negative margin shrinks; beyond half the size it turns the size negative.
    Rectangle Grown(float margin) const { return FromCorners(Min() - margin, Max() + margin); }
    Rectangle Including(Vec2 point) const
    {
        return FromCorners({std::min(x, point.x), std::min(y, point.y)},
                           {std::max(Right(), point.x), std::max(Top(), point.y)});
    }
    bool operator==(const Rectangle&) const = default;
};
