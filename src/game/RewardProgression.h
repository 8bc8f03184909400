#pragma once

#include "core/progress/ProgressService.h"
#include "game/PuzzleCatalogue.h"
#include "game/ZoneBalance.h"

// Decides what one won scene earns in its category. Each category works towards one locked zone at a time: it grants
// the items that the zone needs, one a win, and then opens it. Everything that lasts is kept by the ProgressService.
class RewardProgression {
public:
    // At most one of the two.
    struct Reward {
        Ref<PuzzleItem> Item;
        Ref<PuzzleScene> Zone;
    };

    RewardProgression(const PuzzleCatalogue& catalogue, PuzzleCategory& category);

    // Grants the reward, unless an earlier one still waits to be revealed.
    Reward Advance(const PuzzleScene& completed, bool mayOpenZone);

private:
    using ItemList = PuzzleCatalogue::ItemList;

    bool IsRevealPending() const;
    Reward AdvanceTowards(PuzzleScene& zone, const PuzzleScene& completed, bool mayOpenZone);

    Ref<PuzzleScene> GetTargetZone();
    Ref<PuzzleScene> PickTargetZone() const;
    void SetTargetZone(std::string_view key, int itemsNeeded) const;
    int GetItemsBeforeZone(const PuzzleScene& zone) const;
    int CountNewItemsForZone(const PuzzleScene& zone) const;

    ItemList NewItemsForZone(const PuzzleScene& zone) const;
    ZoneBalance::Choice FindItemForZone(const PuzzleScene& zone, const ZoneBalance& balance) const;
    ZoneBalance::Choice FindExtraItemForZone(const PuzzleScene& zone, const ZoneBalance& balance) const;
    Ref<PuzzleItem> FindLeftoverItem(const PuzzleScene& completed) const;
    bool IsWantedByLockedZone(const PuzzleItem& item) const;
    Ref<PuzzleItem> PickLockedItem(const ItemList& locked) const;

    Reward GrantItem(Ref<PuzzleItem> item, std::string_view reason) const;
    void CompleteZoneUnlock(const std::string& sceneKey) const;

    const PuzzleCatalogue& _catalogue;
    Ref<PuzzleCategory> _category;
    int _type;
    ItemList _lockedItems;
    PuzzleCatalogue::SceneList _lockedScenes;
};
