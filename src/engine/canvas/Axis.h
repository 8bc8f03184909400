/*
 * Splits a vector into its parts along and across an axis, and puts such parts together again: 3
 * along and 5 across make (5, 3) when vertical.
 */
#pragma once

#include "engine/base/Math.h"

class FieldValue;

enum class Axis { Horizontal, Vertical };

void ReadField(const FieldValue& value, Axis& field);

inline float Along(Axis axis, Vec2 vector)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline float Across(Axis axis, Vec2 vector)
{
    return axis == Axis::Horizontal ? vector.y : vector.x;
}

inline Vec2 OnAxis(Axis axis, float along, float across = 0)
{
    return axis == Axis::Horizontal ? Vec2(along, across) : Vec2(across, along);
}
