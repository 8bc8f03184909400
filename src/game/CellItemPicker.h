#pragma once

#include "game/PuzzleScene.h"

// Chooses the items that a scene starts with, each of another kind, without regard to the screen.
class CellItemPicker {
public:
    using ItemList = std::vector<Ref<PuzzleItem>>;

    // Items that fit at least this well are all as good as each other.
    static constexpr float GoodFit = 0.9f;

    // An item or null for each cell.
    static ItemList Pick(const PuzzleScene& scene, const ItemList& candidates);
};
