/*
 * Picks the starting secret scenes and items that are still locked and records them as unlocked.
 * Grant first gathers scenes and items over all categories, with one list of picked items running
 * through the whole pass, and writes to progress only afterwards. Until then the catalogue still
 * counts the picked items as locked, so that list is what keeps them from being picked again.
 */
#include "game/StartingContent.h"

#include "core/progress/ProgressService.h"
#include "core/progress/SecureProgress.h"
#include "engine/base/Lists.h"
#include "game/CellItemPicker.h"
#include "game/ItemKinds.h"

namespace {

using ItemList = PuzzleCatalogue::ItemList;
using Keys = ProgressService::Keys;

PuzzleCatalogue::SceneList LockedStartingScenes(Ref<PuzzleCategory> category)
{
    auto scenes = Filtered(PuzzleCatalogue::ScenesOf(category), [](Ref<PuzzleScene> s) { return s->IsSecret(); });
    // Cut to two before the unlocked ones are dropped: if A of A, B, C is open, the result is B
    // alone, and C does not move up. The minimum keeps a shorter list from growing null entries.
    scenes.resize(std::min(CountOf(scenes), StartingContent::StartingScenes));
    return Filtered(scenes, [](Ref<PuzzleScene> scene) {
        return !scene->Key().empty() && !ProgressService::IsSecretSceneUnlocked(scene->Key());
    });
}

// Adds to `picked` too, so that no later scene starts with the same kinds.
Keys PickFirstItems(const PuzzleCatalogue& catalogue, const PuzzleScene& scene, const ItemList& locked,
                    ItemList& picked)
{
    const auto isNewKind = [&](Ref<PuzzleItem> item) {
        return !catalogue.IsSubtypeUnlocked(*item) && !ItemKinds::IsTaken(*item, picked);
    };
    Keys keys;
    for (int round = 0; round < StartingContent::StartingItemsPerCell; ++round) {
        // Filtered anew each round, so the second round passes over the kinds taken in the first.
        for (const Ref<PuzzleItem>& item : CellItemPicker::Pick(scene, Filtered(locked, isNewKind))) {
            if (item) {
                picked.push_back(item);
                keys.push_back(item->Key());
            }
        }
    }
    return keys;
}

} // namespace

bool StartingContent::Grant(const PuzzleCatalogue& catalogue)
{
    if (ProgressService::IsOpenAll())
        return false;
    Keys sceneKeys;
    std::vector<Keys> firstItems;
    ItemList picked;
    for (const Ref<PuzzleCategory>& category : catalogue.Config().Categories()) {
        for (const Ref<PuzzleScene>& scene : LockedStartingScenes(category)) {
            sceneKeys.push_back(scene->Key());
            firstItems.push_back(PickFirstItems(catalogue, *scene, catalogue.CollectLockedItems(category), picked));
        }
    }
    if (sceneKeys.empty())
        return false;

    Keys itemKeys;
    for (const Ref<PuzzleItem>& item : picked)
        itemKeys.push_back(item->Key());
    // Lives until the return, so the unlocks and the first items of the zones share one batch.
    const SecureProgress::Batch batch;
    ProgressService::AddUnlockedSecrets(sceneKeys, itemKeys);
    for (int i = 0; i < CountOf(sceneKeys); ++i)
        ProgressService::SetZoneFirstItems(sceneKeys[i], firstItems[i]);
    return true;
}
