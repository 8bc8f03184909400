/*
 * Counts how many cells of a scene a set of items can fill at once, by matching cells to kinds of
 * item. Mask works out which cells an item suits and keeps the answer for each scene and item, so
 * later counts only read bits. The kept masks must be reset when scenes or items change, or old
 * answers stay in use.
 */
#include "game/ZoneMatching.h"

#include "engine/base/Lists.h"
#include "engine/base/Static.h"
#include "engine/scene/FieldValue.h"
#include "game/ItemKinds.h"
#include "game/Matching.h"
#include "game/SceneItemCell.h"

#include <bitset>
#include <unordered_map>

namespace {

constexpr int MaxCells = 64;

using CellMask = std::bitset<MaxCells>;

struct Masks {
    std::unordered_map<Ref<const PuzzleScene>, std::unordered_map<Ref<PuzzleItem>, CellMask>> ByScene;
};

CellMask Mask(const PuzzleScene& scene, Ref<PuzzleItem> item)
{
    const int cellCount = CountOf(scene.Cells());
    if (cellCount > MaxCells)
        throw ContentError(fmt::format("Scene {}: {} cells, a mask holds 64", scene.Name(), cellCount));
    const auto [entry, isNew] = Static<Masks>().ByScene[scene].try_emplace(item);
    // Bit n stands for the cell at index n. Only a new entry is filled.
    for (int cell = 0; isNew && cell < cellCount; ++cell)
        entry->second[cell] = scene.Cells()[cell]->Takes(*item, scene);
    return entry->second;
}

} // namespace

int ZoneMatching::CountCovered(const PuzzleScene& scene, const std::vector<Ref<PuzzleItem>>& items)
{
    const int cellCount = CountOf(scene.Cells());
    ItemKinds kinds(ItemKinds::Otherwise::SamePicture);
    std::vector<std::vector<int>> options(cellCount);
    for (const Ref<PuzzleItem>& item : items) {
        const CellMask mask = Mask(scene, item);
        // Items of the same picture share a number, so two copies cannot fill two cells.
        const int kind = kinds.NumberOf(*item);
        for (int cell = 0; cell < cellCount; ++cell)
            if (mask[cell])
                options[cell].push_back(kind);
    }

    Matching matching(std::move(options), kinds.Count());
    int covered = 0;
    // If A suits both cells and B only the first, the answer is 2, with A in the second cell,
    // whatever the order of the items.
    for (int cell = 0; cell < cellCount; ++cell)
        covered += matching.TryAssign(cell);
    return covered;
}

void ZoneMatching::ResetMasks()
{
    Static<Masks>().ByScene.clear();
}
