#pragma once

#include "core/progress/ProgressService.h"
#include "game/PuzzleScene.h"

// Spreads the items given towards a zone evenly over its placements, so that a zone with a pond and a tree does not get
// only ducks.
class ZoneBalance {
public:
    // An item, and the placement that it is given for.
    struct Choice {
        Ref<PuzzleItem> Item;
        int Placement = ProgressService::LeftoverPlacement;
    };

    ZoneBalance(const PuzzleScene& zone, const std::vector<ProgressService::ZoneGrant>& grants);

    // Any of the candidates for the placement that has had the fewest items for its cells. Empty when none fits.
    Choice PickBalanced(const std::vector<Ref<PuzzleItem>>& candidates) const;

private:
    struct Share {
        PlacementType Placement;
        int Cells = 0;
        int Given = 0;

        float Load() const { return static_cast<float>(Given) / static_cast<float>(Cells); }
    };

    Share* FindShare(PlacementType placement);
    // Null when the item fits no placement.
    const Share* LeastLoadedFor(const PuzzleItem& item) const;
    bool FitsPlacement(const PuzzleItem& item, PlacementType placement) const;

    const PuzzleScene& _zone;
    std::vector<Share> _shares;
};
