/*
 * Checks the player's saved progress both through the service's own calls and through the stored
 * text. One helper makes a fixed set of calls, and a table lists the exact record each should
 * leave, which the restart and reset tests share. Other tests write raw records to see how damaged
 * or older data is read. The stored forms matter because a later run has to understand what an
 * earlier one saved.
 */
#include "core/progress/ProgressService.h"

#include "core/progress/SecureProgress.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

using Progress = ProgressService;
using Keys = Progress::Keys;
using ProgressServiceTest = EngineTest;

// A trailing number in a key is the category. Lists are joined with "|", grants are written as
// key:value and first items as zone>item.
const std::pair<const char*, const char*> RecordsOfSomePlay[] = {
    {"progress_completions", "12"},
    {"progress_unlocked_scene_keys", "farm|reef"},
    {"progress_unlocked_item_keys", "cow"},
    {"progress_pending_reveal_4", "fox"},
    {"progress_pending_reveal_categories", "4"},
    {"progress_reveal_shown_4", "2"},
    {"progress_fresh_item_key", "cow"},
    {"progress_target_zone_4", "cave"},
    {"progress_zone_items_needed_4", "3"},
    {"progress_zone_grants_4", "fox:2|owl:-1"},
    {"progress_zone_first_items", "reef>crab|reef>eel"},
    {"progress_celebration_bag_4", "Leaf|Garden"},
    {"progress_celebration_last_4", "Catch"},
    {"progress_pending_zone_key", "reef"},
    {"progress_hints_shown", "Carousel"},
    {"progress_collected_scenes", "farm"},
};

void PlaySome()
{
    Progress::SetSceneCompletions(12);
    // The repeated and the empty scene must leave no trace: the record is "farm|reef". The empty
    // celebration and the repeated zone further down are dropped likewise.
    for (const char* scene : {"farm", "reef", "farm", ""})
        Progress::AddUnlockedSecretScene(scene);
    Progress::AddUnlockedSecretItem("cow");
    Progress::SetPendingRevealItemKey(4, "fox");
    Progress::SetRevealShownCount(4, 2);
    Progress::SetFreshItemKey("cow");
    Progress::SetTargetZoneKey(4, "cave");
    Progress::SetZoneItemsNeeded(4, 3);
    Progress::AddZoneGrant(4, "fox", 2);
    // LeftoverPlacement is stored as -1, giving "owl:-1".
    Progress::AddZoneGrant(4, "owl", Progress::LeftoverPlacement);
    Progress::SetZoneFirstItems("reef", {"crab", "eel"});
    Progress::SetCelebrationBag(4, {"Leaf", "", "Garden"}, "Catch");
    for (const char* zone : {"farm", "reef", "reef"})
        Progress::AddPendingZoneReward(zone);
    Progress::RemovePendingZoneReward("farm");
    Progress::MarkHintShown("Carousel");
    Progress::MarkSceneCollected("farm");
    Progress::SetOpenAll(true);
}

TEST_F(ProgressServiceTest, TheNextRunFindsEveryRecordInItsFixedForm)
{
    PlaySome();
    // After a restart the answers have to come from storage, not from memory.
    Restart();
    for (const auto& [key, value] : RecordsOfSomePlay)
        EXPECT_EQ(SecureProgress::GetString(key), value) << key;
    EXPECT_TRUE(Progress::IsSecretSceneUnlocked("reef"));
    // "ree" is part of a stored key, so the search has to compare whole entries.
    EXPECT_FALSE(Progress::IsSecretSceneUnlocked("ree") || Progress::IsSecretSceneUnlocked(""));
    EXPECT_FALSE(Progress::IsSecretItemUnlocked("reef") || Progress::IsSceneCollected("reef"));
    EXPECT_EQ(Progress::GetZoneItemsNeeded(4), 3);
    // A category without a record gives -1, which sets it apart from a stored count.
    EXPECT_EQ(Progress::GetZoneItemsNeeded(8), -1);
}

TEST_F(ProgressServiceTest, ResetForgetsAllButTheOpenAllSwitch)
{
    PlaySome();
    // Asking before the reset gives the service a chance to remember the answer, which must not
    // survive it.
    ASSERT_TRUE(Progress::IsHintShown("Carousel"));
    Progress::ResetAll();
    // The keys themselves have to be gone, not just emptied.
    for (const auto& [key, value] : RecordsOfSomePlay)
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_FALSE(Progress::IsHintShown("Carousel"));
    EXPECT_TRUE(Progress::IsOpenAll());
}

TEST_F(ProgressServiceTest, TheVersionMovesWithAnUnlockBeforeAnyoneAsksAboutIt)
{
    int version = Progress::Version();
    // Compares the last seen version with the present one and stores the latter, so each call
    // reports changes since the call before.
    const auto hasMoved = [&] { return std::exchange(version, Progress::Version()) != Progress::Version(); };
    Progress::AddUnlockedSecretItem("cow");
    EXPECT_TRUE(hasMoved());
    Progress::SetOpenAll(false);
    EXPECT_TRUE(hasMoved());

    Progress::IsSecretItemUnlocked("cow");
    // The result is dropped on purpose: this only takes the present version as the new starting
    // point. Further questions and a repeated unlock must then leave it unchanged.
    hasMoved();
    Progress::IsSecretItemUnlocked("fox");
    Progress::AddUnlockedSecretItem("cow");
    EXPECT_FALSE(hasMoved());
}

TEST_F(ProgressServiceTest, MalformedGrantsAreSkipped)
{
    // Entries without a colon, a key or a whole number are skipped, as is the blank one. "k:1:2"
    // is split at its last colon, so the key may contain one itself.
    SecureProgress::SetString("progress_zone_grants_1", "a:4|b|:2||c:x|d:-1|k:1:2|e:");
    EXPECT_EQ(Progress::GetZoneGrants(1), (std::vector<Progress::ZoneGrant>{{"a", 4}, {"d", -1}, {"k:1", 2}}));
}

TEST_F(ProgressServiceTest, TheListOfCategoriesFollowsThePendingReveals)
{
    // Category 4 comes twice but is listed once. Setting an empty key takes it off the list.
    for (const int category : {4, 8, 4})
        Progress::SetPendingRevealItemKey(category, "fox");
    EXPECT_EQ(SecureProgress::GetString("progress_pending_reveal_categories"), "4|8");
    Progress::SetPendingRevealItemKey(4, "");
    EXPECT_EQ(SecureProgress::GetString("progress_pending_reveal_categories"), "8");
}

TEST_F(ProgressServiceTest, FirstItemsAreReplacedByZoneAndTakenOnce)
{
    Progress::SetZoneFirstItems("farm", {"hen"});
    // "farmyard" begins with "farm", so replacing or taking the shorter zone must not touch the
    // longer one.
    Progress::SetZoneFirstItems("farmyard", {"pig"});
    Progress::SetZoneFirstItems("farm", {"cow", "goat"});
    EXPECT_EQ(Progress::TakeZoneFirstItems("farm"), (Keys{"cow", "goat"}));
    EXPECT_EQ(Progress::TakeZoneFirstItems("farm"), Keys{});
    EXPECT_EQ(Progress::TakeZoneFirstItems("farmyard"), Keys{"pig"});
}

TEST_F(ProgressServiceTest, OldKeysAreRewrittenThroughTheAliases)
{
    // The old list becomes "new1|new2|other": "old" splits in two, the blank goes, "new2" is
    // already there, and "dropped" maps to nothing.
    SecureProgress::SetString("progress_unlocked_item_keys", "old|other||new2|dropped");
    SecureProgress::SetString("progress_pending_zone_key", "Farm");
    SecureProgress::SetString("progress_pending_reveal_key", "old");
    SecureProgress::SetInt("progress_reveal_shown", 2);
    Progress::SetFreshItemKey("old");

    Progress::SetLegacyKeys({{"old", {"new1", "new2"}}, {"dropped", {}}}, {{"Farm", {"farm"}}});
    // The callback knows only "new1", so the aliases must be set first. Where a record holds a
    // single key, the first alias replaces it.
    Progress::MigratePendingReveal([](const std::string& key) { return key == "new1" ? 8 : -1; });
    // Keys passed in go through the aliases too: "Farm" unlocks "farm", "old" adds nothing new,
    // and "more" is appended.
    Progress::AddUnlockedSecrets({"Farm"}, {"old", "more"});

    EXPECT_EQ(SecureProgress::GetString("progress_unlocked_item_keys"), "new1|new2|other|more");
    EXPECT_TRUE(Progress::IsSecretSceneUnlocked("farm"));
    EXPECT_EQ(Progress::PendingZoneRewardKey(), "farm");
    EXPECT_EQ(Progress::FreshItemKey(), "new1");
    EXPECT_EQ(Progress::GetPendingRevealItemKey(8), "new1");
    EXPECT_EQ(Progress::GetRevealShownCount(8), 2);
    EXPECT_FALSE(Preferences::HasKey("progress_pending_reveal_key") || Preferences::HasKey("progress_reveal_shown"));
}

TEST_F(ProgressServiceTest, AnOldRevealOfAnItemThatIsGoneIsDropped)
{
    SecureProgress::SetString("progress_pending_reveal_key", "gone");
    // A category of -1 means that the item no longer exists. The old record is removed and no new
    // list is started.
    Progress::MigratePendingReveal([](const std::string&) { return -1; });
    EXPECT_FALSE(Preferences::HasKey("progress_pending_reveal_key"));
    EXPECT_FALSE(Preferences::HasKey("progress_pending_reveal_categories"));
}

} // namespace
