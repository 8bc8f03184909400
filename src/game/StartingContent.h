#pragma once

#include "game/PuzzleCatalogue.h"

// What the child has before earning anything: the first secret scenes of every category, with items to fill them.
class StartingContent {
public:
    static constexpr int StartingScenes = 2;
    static constexpr int StartingItemsPerCell = 2;

    // Unlocks whatever of it is still locked, and tells whether there was any.
    static bool Grant(const PuzzleCatalogue& catalogue);
};
