#pragma once

#include "core/content/PlacementType.h"

// The one rule for masks: two match when they share a bit, and an empty one on either side means "any".
class TypeMatching {
public:
    static constexpr bool Matches(int mine, int wanted) { return mine == 0 || wanted == 0 || (mine & wanted) != 0; }

    static constexpr bool Matches(PlacementType mine, PlacementType wanted)
    {
        return Matches(static_cast<int>(mine), static_cast<int>(wanted));
    }
};
