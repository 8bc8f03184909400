/*
 * Lists for each cell the items that it could show, in order of preference, and numbers their
 * kinds. A Matching then gives each cell at most one kind and no kind to two cells, and the kind
 * is turned back into an item.
 */
#include "game/CellItemPicker.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/ItemKinds.h"
#include "game/Matching.h"
#include "game/SceneItemCell.h"

#include <numeric>

namespace {

using ItemList = CellItemPicker::ItemList;

// The good fits in random order, then the weak ones from the best down.
ItemList OptionsOf(const SceneItemCell& cell, const PuzzleScene& scene, const ItemList& candidates)
{
    const auto fit = [&](Ref<PuzzleItem> item) { return cell.MeasureZoneFit(*item, scene); };
    ItemList options = Filtered(
        candidates, [&](Ref<PuzzleItem> item) { return item->HasArt() && cell.Takes(*item, scene) && fit(item) > 0; });
    // With fits of 0.95, 0.5, 1 and 0.7, the first and third are shuffled and lead, followed by
    // 0.7 and 0.5.
    const auto firstWeak = std::stable_partition(
        options.begin(), options.end(), [&](Ref<PuzzleItem> item) { return fit(item) >= CellItemPicker::GoodFit; });
    Random::Shuffle(options.begin(), firstWeak);
    std::stable_sort(firstWeak, options.end(), [&](Ref<PuzzleItem> a, Ref<PuzzleItem> b) { return fit(a) > fit(b); });
    return options;
}

} // namespace

ItemList CellItemPicker::Pick(const PuzzleScene& scene, const ItemList& candidates)
{
    // Without a subtype, two items with the same picture still count as two kinds here.
    ItemKinds kinds(ItemKinds::Otherwise::SameItem);
    std::vector<ItemList> options;
    std::vector<std::vector<int>> optionKinds;
    for (const Ref<SceneItemCell>& cell : scene.Cells()) {
        options.push_back(OptionsOf(*cell, scene, candidates));
        optionKinds.emplace_back();
        for (const Ref<PuzzleItem>& item : options.back())
            optionKinds.back().push_back(kinds.NumberOf(*item));
    }

    std::vector<int> order(options.size());
    std::iota(order.begin(), order.end(), 0);
    // A cell once matched never ends up empty, so when kinds run short the cells tried first win.
    // Those with the fewest options go first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return options[a].size() < options[b].size(); });
    Matching matching(optionKinds, kinds.Count());
    for (const int cell : order)
        matching.TryAssign(cell);

    ItemList picked(options.size());
    // Both lists of a cell run in parallel, so the first index of the kind is its most preferred
    // item. A cell without a target finds no index and stays null.
    for (int cell = 0; cell < CountOf(picked); ++cell)
        if (const int option = IndexOf(optionKinds[cell], matching.TargetOf(cell)); option >= 0)
            picked[cell] = options[cell][option];
    return picked;
}
