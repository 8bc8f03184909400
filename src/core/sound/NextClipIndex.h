#pragma once

#include "engine/base/Random.h"

// Any of `count` clips, at least one. A draw of the one played last moves on to its neighbour.
inline int NextClipIndex(int count, int last)
{
    const int index = Random::Index(count);
    return index == last ? (index + 1) % count : index;
}
