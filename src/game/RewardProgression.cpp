/*
 * Turns a win into at most one reward, an item or the opening of a zone. Advance stops while an
 * earlier item waits to be revealed; otherwise GetTargetZone keeps or picks the zone to work
 * towards, and AdvanceTowards grants an item for it, a leftover in between, or opens it.
 * GetTargetZone also refills _lockedScenes, which the search for leftovers reads, so it has to run
 * first. Grants go to ProgressService, while _lockedItems is collected once in the constructor and
 * does not shrink with them.
 */
#include "game/RewardProgression.h"

#include "core/progress/SecureProgress.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/ItemKinds.h"
#include "game/PlacementName.h"
#include "game/ZoneMatching.h"

namespace {

using ZoneGrant = ProgressService::ZoneGrant;

// Negative, because GetTargetZone takes a needed count of 0 or more as already chosen, and 0 is a
// count that GetItemsBeforeZone can return.
constexpr int NotChosen = -1;

std::vector<ZoneGrant> WithoutLeftovers(const std::vector<ZoneGrant>& grants)
{
    return Filtered(grants, [](const ZoneGrant& grant) { return !grant.IsLeftover(); });
}

// `given` is counted before the new item is stored, so with 2 given of 5 an item for the zone
// reads 3/5, while a leftover, which brings the zone no nearer, reads 2/5.
std::string ReasonFor(const ZoneBalance::Choice& choice, const PuzzleScene& zone, int given, int needed)
{
    if (choice.Placement == ProgressService::LeftoverPlacement)
        return fmt::format("оставшийся, к зоне {} {}/{}", zone.Name(), given, needed);
    return fmt::format("к зоне {} под {}, {}/{}", zone.Name(),
                       PlacementName(static_cast<PlacementType>(choice.Placement)), given + 1, needed);
}

} // namespace

RewardProgression::RewardProgression(const PuzzleCatalogue& catalogue, PuzzleCategory& category)
    : _catalogue(catalogue), _category(category), _type(category.Type()),
      _lockedItems(catalogue.CollectLockedItems(category))
{}

RewardProgression::Reward RewardProgression::Advance(const PuzzleScene& completed, bool mayOpenZone)
{
    if (IsRevealPending())
        return {};
    const SecureProgress::Batch batch;
    if (const Ref<PuzzleScene> zone = GetTargetZone())
        return AdvanceTowards(*zone, completed, mayOpenZone);
    return GrantItem(PickLockedItem(_lockedItems), "зон не осталось");
}

// Forgets the reveal of an item that the game no longer has.
bool RewardProgression::IsRevealPending() const
{
    const std::string key = ProgressService::GetPendingRevealItemKey(_type);
    if (_catalogue.FindSecretItemByKey(key))
        return true;
    if (!key.empty())
        ProgressService::SetPendingRevealItemKey(_type, {});
    return false;
}

RewardProgression::Reward RewardProgression::AdvanceTowards(PuzzleScene& zone, const PuzzleScene& completed,
                                                            bool mayOpenZone)
{
    const std::vector<ZoneGrant> grants = ProgressService::GetZoneGrants(_type);
    const int given = CountOf(WithoutLeftovers(grants));
    const int needed = ProgressService::GetZoneItemsNeeded(_type);
    const ZoneBalance balance(zone, grants);

    // Tried whatever the count says: an item that fills a new cell is granted even when `given`
    // has reached `needed`, so `needed` is no upper limit.
    ZoneBalance::Choice choice = FindItemForZone(zone, balance);
    if (!choice.Item && given < needed) {
        // While the zone only waits for its count, its items alternate with those that no locked zone wants.
        choice = FindExtraItemForZone(zone, balance);
        // With 1 of 3 given and a zone item last, this win brings a leftover and the count stays
        // 1; the next finds a leftover last and takes the extra item, making 2. With no extra item
        // the choice stays empty, and the zone may open short of its count.
        if (choice.Item && !grants.empty() && !grants.back().IsLeftover())
            if (const Ref<PuzzleItem> leftover = FindLeftoverItem(completed))
                choice = {leftover};
    }
    if (choice.Item) {
        const Reward reward = GrantItem(choice.Item, ReasonFor(choice, zone, given, needed));
        ProgressService::AddZoneGrant(_type, choice.Item->Key(), choice.Placement);
        return reward;
    }

    if (!mayOpenZone) {
        // Not stored as a zone grant, so the count and the target stay as they are and a later win
        // can still open the zone.
        const Ref<PuzzleItem> leftover = FindLeftoverItem(completed);
        return GrantItem(leftover ? leftover : PickLockedItem(_lockedItems),
                         "цикл одной сцены, зона " + zone.Name() + " ждет");
    }
    CompleteZoneUnlock(zone.Key());
    Log::Info("[Награды] зона {}: новых животных {}/{}", zone.Name(), given, needed);
    return {nullptr, zone};
}

Ref<PuzzleScene> RewardProgression::GetTargetZone()
{
    const auto locked = Filtered(_catalogue.Scenes(), [this](Ref<PuzzleScene> scene) {
        return scene->IsSecret() && !scene->Key().empty() && _catalogue.CategoryOf(scene) == _category &&
               !ProgressService::IsSecretSceneUnlocked(scene->Key());
    });
    // Zones without art cannot be targets, but `locked` still holds them, which decides below
    // whether the stored target is dropped.
    _lockedScenes = Filtered(locked, [](Ref<PuzzleScene> scene) { return scene->IsArtReady(); });
    const std::string storedKey = ProgressService::GetTargetZoneKey(_type);
    const bool isCountChosen = ProgressService::GetZoneItemsNeeded(_type) >= 0;

    if (_lockedScenes.empty()) {
        // A zone without a picture may get one with an update, so its target is kept.
        if (locked.empty() && (!storedKey.empty() || isCountChosen))
            SetTargetZone({}, NotChosen);
        return nullptr;
    }
    if (const auto* stored = FindIf(_lockedScenes, [&](Ref<PuzzleScene> zone) { return zone->Key() == storedKey; })) {
        // Draws just the count; SetTargetZone would also clear the grants already made for this
        // zone.
        if (!isCountChosen)
            ProgressService::SetZoneItemsNeeded(_type, GetItemsBeforeZone(**stored));
        return *stored;
    }
    const Ref<PuzzleScene> zone = PickTargetZone();
    SetTargetZone(zone->Key(), GetItemsBeforeZone(*zone));
    return zone;
}

// Any zone that can still get its least number of new items, or else one that comes closest.
Ref<PuzzleScene> RewardProgression::PickTargetZone() const
{
    // Scores stop at the minimum, so zones with enough items tie: with a minimum of 3, zones with
    // 1, 4 and 6 new kinds score 1, 3 and 3, and one of the last two is picked.
    const int enough = std::max(_catalogue.Config().MinItemsBeforeZone(), 0);
    const auto score = [&](Ref<PuzzleScene> zone) { return std::min(CountNewItemsForZone(*zone), enough); };
    int best = 0;
    for (const Ref<PuzzleScene>& zone : _lockedScenes)
        best = std::max(best, score(zone));
    return Random::Pick(Filtered(_lockedScenes, [&](Ref<PuzzleScene> zone) { return score(zone) == best; }));
}

void RewardProgression::SetTargetZone(std::string_view key, int itemsNeeded) const
{
    ProgressService::SetTargetZoneKey(_type, key);
    // Grants count towards one target, so they go whenever the target is set or reset.
    ProgressService::ClearZoneGrants(_type);
    ProgressService::SetZoneItemsNeeded(_type, itemsNeeded);
}

int RewardProgression::GetItemsBeforeZone(const PuzzleScene& zone) const
{
    const int least = _catalogue.Config().MinItemsBeforeZone();
    const int most = std::max(least, _catalogue.Config().MaxItemsBeforeZone());
    // A draw of 5 for a zone with 6 cells and 3 new kinds gives 3, so the count asks for no more
    // than the zone can hold or the locked items can supply.
    return std::min({Random::Integer(std::max(least, 0), most + 1), CountOf(zone.Cells()), CountNewItemsForZone(zone)});
}

int RewardProgression::CountNewItemsForZone(const PuzzleScene& zone) const
{
    ItemKinds kinds(ItemKinds::Otherwise::SameItem);
    for (const Ref<PuzzleItem>& item : NewItemsForZone(zone))
        kinds.NumberOf(*item);
    return kinds.Count();
}

RewardProgression::ItemList RewardProgression::NewItemsForZone(const PuzzleScene& zone) const
{
    return Filtered(_lockedItems,
                    [&](Ref<PuzzleItem> item) { return zone.Accepts(*item) && !_catalogue.IsSubtypeUnlocked(*item); });
}

// An item that lets one more cell of the zone be filled.
ZoneBalance::Choice RewardProgression::FindItemForZone(const PuzzleScene& zone, const ZoneBalance& balance) const
{
    const ItemList owned = Filtered(_catalogue.Config().Items(), [&](Ref<PuzzleItem> item) {
        return item->HasArt() && zone.Accepts(*item) && PuzzleCatalogue::IsItemUnlocked(*item);
    });
    const int covered = ZoneMatching::CountCovered(zone, owned);
    if (covered >= CountOf(zone.Cells()))
        return {};
    // Being accepted is not enough, since an item may suit just those cells that the owned ones
    // already cover. If they cover 2 of 3 cells, it must raise that to 3.
    const auto fillsNewCell = [&](Ref<PuzzleItem> item) {
        ItemList withItem = owned;
        withItem.push_back(item);
        return ZoneMatching::CountCovered(zone, withItem) > covered;
    };
    return balance.PickBalanced(Filtered(NewItemsForZone(zone), fillsNewCell));
}

ZoneBalance::Choice RewardProgression::FindExtraItemForZone(const PuzzleScene& zone, const ZoneBalance& balance) const
{
    return balance.PickBalanced(NewItemsForZone(zone));
}

Ref<PuzzleItem> RewardProgression::FindLeftoverItem(const PuzzleScene& completed) const
{
    const ItemList leftovers =
        Filtered(_lockedItems, [this](Ref<PuzzleItem> item) { return !IsWantedByLockedZone(*item); });
    // Items that the scene just won accepts come first; if there are none, any leftover will do.
    const ItemList accepted = Filtered(leftovers, [&](Ref<PuzzleItem> item) { return completed.Accepts(*item); });
    return PickLockedItem(accepted.empty() ? leftovers : accepted);
}

bool RewardProgression::IsWantedByLockedZone(const PuzzleItem& item) const
{
    return AnyOf(_lockedScenes, [&](Ref<PuzzleScene> zone) { return zone->Accepts(item); });
}

// A kind that the child does not have yet, while there is one.
Ref<PuzzleItem> RewardProgression::PickLockedItem(const ItemList& locked) const
{
    if (locked.empty())
        return nullptr;
    const ItemList novel =
        Filtered(locked, [this](Ref<PuzzleItem> item) { return !_catalogue.IsSubtypeUnlocked(*item); });
    return Random::Pick(novel.empty() ? locked : novel);
}

RewardProgression::Reward RewardProgression::GrantItem(Ref<PuzzleItem> item, std::string_view reason) const
{
    // Callers pass on the result of a pick unchecked, and an empty one becomes an empty reward.
    if (!item)
        return {};
    ProgressService::AddUnlockedSecretItem(item->Key());
    ProgressService::SetPendingRevealItemKey(_type, item->Key());
    ProgressService::SetRevealShownCount(_type, 0);
    Log::Info("[Награды] предмет {} ({})", item->DisplayName(), reason);
    return {item, nullptr};
}

void RewardProgression::CompleteZoneUnlock(const std::string& sceneKey) const
{
    ProgressService::Keys newestFirst;
    // Inserting at the front turns the stored order round: grants A, B, C become C, B, A. This
    // must happen before SetTargetZone clears them.
    for (const ZoneGrant& grant : WithoutLeftovers(ProgressService::GetZoneGrants(_type)))
        newestFirst.insert(newestFirst.begin(), grant.ItemKey);
    if (!newestFirst.empty())
        ProgressService::SetZoneFirstItems(sceneKey, newestFirst);
    ProgressService::AddUnlockedSecretScene(sceneKey);
    SetTargetZone({}, NotChosen);
    ProgressService::AddPendingZoneReward(sceneKey);
}
