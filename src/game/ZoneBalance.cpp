/*
 * Picks the next item for a zone so that its placements fill at an even pace. The constructor
 * counts the cells of each placement and the items already given for it; PickBalanced then
 * compares candidates by given items per cell. The zone is held by reference and must outlive this
 * object.
 */
#include "game/ZoneBalance.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/SceneItemCell.h"

#include <limits>

ZoneBalance::ZoneBalance(const PuzzleScene& zone, const std::vector<ProgressService::ZoneGrant>& grants) : _zone(zone)
{
    for (const Ref<SceneItemCell>& cell : zone.Cells()) {
        // A share is created with its first cell, so Cells is at least 1 and Load never divides by
        // zero. Leftover grants, and those for a placement without cells, add to no share.
        if (Share* share = FindShare(cell->Placement()))
            ++share->Cells;
        else
            _shares.push_back({cell->Placement(), 1});
    }
    for (const ProgressService::ZoneGrant& grant : grants)
        if (Share* share = grant.IsLeftover() ? nullptr : FindShare(static_cast<PlacementType>(grant.Placement)))
            ++share->Given;
}

ZoneBalance::Choice ZoneBalance::PickBalanced(const std::vector<Ref<PuzzleItem>>& candidates) const
{
    constexpr float SameLoad = 0.0001f;
    float best = std::numeric_limits<float>::max();
    int ties = 0;
    Choice chosen;
    for (const Ref<PuzzleItem>& item : candidates) {
        const Share* share = LeastLoadedFor(*item);
        if (!share || share->Load() > best + SameLoad)
            continue;
        // A pond with 2 cells and 1 item has load 0.5, an empty tree 0, so an item for the tree
        // wins and the tie count restarts.
        if (share->Load() < best - SameLoad) {
            best = share->Load();
            ties = 0;
        }
        // The n-th tied candidate replaces the choice with chance 1 in n, which gives all tied
        // ones an equal chance in one pass.
        if (Random::Index(++ties) == 0)
            chosen = {item, static_cast<int>(share->Placement)};
    }
    return chosen;
}

ZoneBalance::Share* ZoneBalance::FindShare(PlacementType placement)
{
    return FindIf(_shares, [&](const Share& share) { return share.Placement == placement; });
}

const ZoneBalance::Share* ZoneBalance::LeastLoadedFor(const PuzzleItem& item) const
{
    const Share* least = nullptr;
    for (const Share& share : _shares)
        if (FitsPlacement(item, share.Placement) && (!least || share.Load() < least->Load()))
            least = &share;
    return least;
}

bool ZoneBalance::FitsPlacement(const PuzzleItem& item, PlacementType placement) const
{
    return AnyOf(_zone.Cells(),
                 [&](Ref<SceneItemCell> cell) { return cell->Placement() == placement && cell->Takes(item, _zone); });
}
