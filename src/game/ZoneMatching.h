#pragma once

#include "game/PuzzleScene.h"

// Tells how far a set of items goes towards filling a scene. Only the masks count, not the shapes.
class ZoneMatching {
public:
    // The most cells that items of different kinds can fill at once. Throws for a scene of more than 64 cells.
    static int CountCovered(const PuzzleScene& scene, const std::vector<Ref<PuzzleItem>>& items);
    // Forgets which cells each item suits.
    static void ResetMasks();
};
