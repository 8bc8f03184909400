// What the child has earned, and the step that earns more.
#include "core/progress/ProgressService.h"
#include "core/progress/SecureProgress.h"
#include "engine/base/Lists.h"
#include "game/RewardProgression.h"
#include "game/StartingContent.h"
#include "game/UIGameService.h"

// Reads and saves the child's progress through ProgressService and asks the catalogue what is
// unlocked. After a win, ProgressRoutine records the completion and, a frame later, lets
// AdvanceProgress pick the next reward; the result travels back in the shared ProgressReport.
// While everything is open, no pending zone is offered and no reward is earned. Starting content
// is ensured both after that setting changes and before a reward is picked.
bool UIGameService::IsOpenAll()
{
    return ProgressService::IsOpenAll();
}

void UIGameService::SetOpenAll(bool value)
{
    // Setting the same value again must not raise OpenAllChanged.
    if (value == IsOpenAll())
        return;
    ProgressService::SetOpenAll(value);
    OpenAllChanged.Raise();
    EnsureStartingContent();
}

// Raises the event only when something was granted, so one call of SetOpenAll can raise
// OpenAllChanged twice: for the switch, then for the new content.
void UIGameService::EnsureStartingContent()
{
    if (StartingContent::Grant(Catalogue()))
        OpenAllChanged.Raise();
}

bool UIGameService::IsSceneUnlocked(Ref<PuzzleScene> scene) const
{
    return PuzzleCatalogue::IsSceneUnlocked(*scene);
}

bool UIGameService::IsSceneCollected(Ref<PuzzleScene> scene) const
{
    return ProgressService::IsSceneCollected(scene->Key());
}

void UIGameService::GetUnlockedScenes(Ref<PuzzleCategory> category, SceneList& result) const
{
    result = Filtered(Scenes(category), [this](Ref<PuzzleScene> scene) { return IsSceneUnlocked(scene); });
}

CollectionStatus UIGameService::GetSceneStatus(Ref<PuzzleScene> scene) const
{
    return IsSceneUnlocked(scene) ? CollectionStatus::Open : CollectionStatus::Hidden;
}

CollectionStatus UIGameService::GetItemStatus(Ref<PuzzleItem> item) const
{
    return PuzzleCatalogue::IsItemUnlocked(*item) ? CollectionStatus::Open : CollectionStatus::Hidden;
}

void UIGameService::GetCategoryItems(Ref<PuzzleCategory> category, ItemList& open, int& hidden) const
{
    // Items without art count neither as open nor as hidden. Of 10 items with 8 pictured and 5
    // shown, hidden is 3, not 5.
    const ItemList pictured = Filtered(category->Items(), [](Ref<PuzzleItem> item) { return item->HasArt(); });
    open = Filtered(pictured, [this](Ref<PuzzleItem> item) { return Catalogue().IsItemShown(item); });
    hidden = CountOf(pictured) - CountOf(open);
}

Ref<PuzzleScene> UIGameService::PendingZoneRewardScene() const
{
    if (IsOpenAll())
        return nullptr;
    for (const std::string& key : ProgressService::GetPendingZoneRewards()) {
        for (const Ref<PuzzleScene>& scene : Scenes())
            if (scene->Key() == key && IsSceneUnlocked(scene))
                return scene;
        // A key that matches no scene could never be offered, so asking also cleans it out. A
        // scene that exists but is still locked keeps its key for a later call.
        if (!Catalogue().FindSceneByKey(key))
            ProgressService::RemovePendingZoneReward(key);
    }
    return nullptr;
}

void UIGameService::ConsumeZoneReward(Ref<PuzzleScene> scene)
{
    if (scene)
        ProgressService::RemovePendingZoneReward(scene->Key());
}

Ref<PuzzleItem> UIGameService::TakePreferredItems(const PuzzleScene& scene, ItemList& result)
{
    const auto isUsable = [](Ref<PuzzleItem> item) {
        return item && item->HasArt() && PuzzleCatalogue::IsItemUnlocked(*item);
    };
    result.clear();
    Ref<PuzzleItem> fresh = Catalogue().FindItemByKey(ProgressService::FreshItemKey());
    // The fresh item goes first in the list and is also the return value. One that is unusable or
    // of another category than the current scene is answered as null, but its key stays stored
    // until ConsumeFreshSprite.
    if (isUsable(fresh) && Catalogue().CategoryOf(fresh) == GetSceneCategory(_curSceneTemplate))
        result.push_back(fresh);
    else
        fresh = nullptr;

    // The fresh item may also be among the zone's first items; Contains keeps it, and any repeated
    // key, from being listed twice.
    for (const std::string& key : ProgressService::TakeZoneFirstItems(scene.Key()))
        if (const Ref<PuzzleItem> item = Catalogue().FindItemByKey(key); isUsable(item) && !Contains(result, item))
            result.push_back(item);
    return fresh;
}

void UIGameService::ConsumeFreshSprite()
{
    ProgressService::SetFreshItemKey({});
}

// The decision takes no more than its one frame, so two steps can never overlap.
Routine UIGameService::ProgressRoutine(Ref<PuzzleScene> completed, Ref<PuzzleCategory> category, LoopMode mode,
                                       std::shared_ptr<ProgressReport> report)
{
    CallLogged([&] {
        // Both writes share one batch and come before the wait, so the completion is recorded
        // before any reward is worked out.
        const SecureProgress::Batch batch;
        ProgressService::SetSceneCompletions(ProgressService::SceneCompletions() + 1);
        ProgressService::MarkSceneCollected(completed->Key());
    });
    co_await NextFrame();
    CallLogged([&] { report->UnlockedZone = AdvanceProgress(completed, category, mode); });
    // Must come last: WinRoutine reads UnlockedZone as soon as it sees this flag.
    report->IsDone = true;
}

// Answers the zone that it opened, if any.
Ref<PuzzleScene> UIGameService::AdvanceProgress(Ref<PuzzleScene> completed, Ref<PuzzleCategory> category, LoopMode mode)
{
    if (IsOpenAll() || !category)
        return nullptr;
    EnsureStartingContent();
    const auto reward = RewardProgression(Catalogue(), *category).Advance(*completed, mode == LoopMode::Category);
    if (reward.Item)
        PreloadItemArt(*reward.Item);
    return reward.Zone;
}

void UIGameService::PreloadItemArt(const PuzzleItem& item)
{
    if (item.IsStoredArt())
        StartRoutine(SecretContent::Preload({item.ArtRequest()}));
}
