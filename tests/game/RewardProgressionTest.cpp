/*
 * Plays wins one after another and checks what they earn: items, zones, their order and their
 * odds. Win builds a new RewardProgression each time, so whatever carries over between wins lives
 * in the catalogue and in ProgressService. An earned item leaves a pending reveal that blocks the
 * next reward, so a test that wants to go on must clear it after each win. WinAll does this and
 * writes the rewards as a string, which lets a test compare a whole run at once.
 */
#include "game/RewardProgression.h"

#include "engine/base/Lists.h"
#include "game/SmallWorld.h"
#include "game/StartingContent.h"
#include "game/ZoneBalance.h"
#include "game/ZoneMatching.h"

#include <gmock/gmock.h>

#include <map>

using testing::ElementsAre;
using testing::Gt;
using testing::MatchesRegex;
using testing::Pair;

namespace {

constexpr int Fly = 1;
constexpr int Stand = 2;
constexpr int Branch = 4;

class RewardProgressionTest : public SmallWorld {
protected:
    // The win is credited to the category's first scene, so a catalogue must list the scene to be
    // played first.
    RewardProgression::Reward Win(PuzzleCategory& category, bool mayOpenZone = true)
    {
        return RewardProgression(*Catalogue, category).Advance(*Catalogue->ScenesOf(category).front(), mayOpenZone);
    }

    // The first letter of each item's key, and Z for a zone, until a win earns nothing.
    std::string WinAll(bool mayOpenZone = true)
    {
        for (std::string earned;;) {
            const RewardProgression::Reward reward = Win(Category(), mayOpenZone);
            if (!reward.Item && !reward.Zone)
                return earned;
            earned += reward.Zone ? 'Z' : reward.Item->Key().front();
            // Stands in for the child seeing the item; without it the next win would earn nothing
            // and end the loop. The 1 is the category type that SmallWorld defines.
            ProgressService::SetPendingRevealItemKey(1, {});
        }
    }

    // The home scene is open, and the items whose key begins with "own" are earned.
    void DefineZone(const std::vector<Cell>& cells, const std::vector<Item>& items)
    {
        // Home comes first because Win plays that scene. Its one cell asks for Branch, so Branch
        // items serve home and not the zones made of Fly and Stand cells.
        DefineCatalogue({DefineScene("home", {{Branch}}), DefineScene("zone", cells)}, items);
        ProgressService::AddUnlockedSecretScene("home");
        for (const Item& item : items)
            if (item.Key.starts_with("own"))
                ProgressService::AddUnlockedSecretItem(item.Key);
    }

    PuzzleCategory& Category() const { return *Catalogue->Config().Categories().at(0); }

    void ExpectFillable(const PuzzleScene& scene) const
    {
        // Only shown items count, so a scene passes when what the child can already see fills all
        // its cells.
        const ItemList shown = Filtered(Items(), [&](Ref<PuzzleItem> item) { return Catalogue->IsItemShown(item); });
        EXPECT_EQ(ZoneMatching::CountCovered(scene, shown), CountOf(scene.Cells())) << scene.Name();
    }
};

TEST_F(RewardProgressionTest, FromNothingEveryWinEarnsSomethingUntilTheWholeCatalogueIsOpen)
{
    Catalogue.emplace(*GameConfig::Load("GameConfig"));
    // Rewards are drawn at random, so one run from nothing would prove little.
    for (int run = 0; run < 40; ++run) {
        ProgressService::ResetAll();
        ASSERT_TRUE(StartingContent::Grant(*Catalogue));
        // A second grant must report that it had nothing to give.
        ASSERT_FALSE(StartingContent::Grant(*Catalogue));
        for (const Ref<PuzzleCategory>& category : Catalogue->Config().Categories()) {
            const auto scenes = Catalogue->ScenesOf(category);
            const auto open = Filtered(scenes, [](Ref<PuzzleScene> s) { return PuzzleCatalogue::IsSceneUnlocked(*s); });
            ASSERT_EQ(open, (PuzzleCatalogue::SceneList{scenes[0], scenes[1]}));
            ExpectFillable(*scenes[0]);
            ExpectFillable(*scenes[1]);

            // The two starting scenes are already open, so 30 locked items and 6 scenes would take
            // 30 + 6 - 2 = 34 wins. The number is fixed before the first win, and each win must
            // earn an item or a zone, not both.
            for (int left = CountOf(Catalogue->CollectLockedItems(category)) + CountOf(scenes) - 2; left > 0; --left) {
                const RewardProgression::Reward reward = Win(*category);
                ASSERT_NE(!!reward.Item, !!reward.Zone) << category->Name();
                if (reward.Zone)
                    ExpectFillable(*reward.Zone);
                ProgressService::SetPendingRevealItemKey(category->Type(), {});
            }
            EXPECT_TRUE(Catalogue->CollectLockedItems(category).empty());
            EXPECT_TRUE(AllOf(scenes, [](Ref<PuzzleScene> s) { return PuzzleCatalogue::IsSceneUnlocked(*s); }));
        }
    }
}

TEST_F(RewardProgressionTest, OfTheItemsForTheLeastServedPlacementEachIsEquallyLikely)
{
    DefineCatalogue({DefineScene("zone", {{Fly}, {Stand}})},
                    {{"bee", Fly}, {"cow", Stand}, {"owl", Fly}, {"pig", Stand}, {"bat", Fly}});
    // The cow already serves Stand, which leaves Fly as the least served placement.
    const ZoneBalance balance(FirstScene(), {{"cow", Stand}});
    std::map<std::string, int> picks;
    for (int draw = 0; draw < 900; ++draw) {
        const ZoneBalance::Choice choice = balance.PickBalanced(Items());
        ASSERT_TRUE(choice.Item);
        EXPECT_EQ(choice.Placement, Fly);
        ++picks[choice.Item->Key()];
    }
    // Equal odds give about 300 picks each with a standard deviation of 14, so 250 leaves ample
    // room for chance. The map sorts its keys, which fixes the order here, and a picked cow or pig
    // would fail as an extra element.
    EXPECT_THAT(picks, ElementsAre(Pair("bat", Gt(250)), Pair("bee", Gt(250)), Pair("owl", Gt(250))));
}

TEST_F(RewardProgressionTest, AZoneGetsItemsForEachPlacementInTurnAndShowsTheNewestFirst)
{
    DefineZone({{Fly}, {Fly}, {Stand}, {Stand}},
               {{"f1", Fly}, {"f2", Fly}, {"s1", Stand}, {"s2", Stand}, {"x", Branch}});
    const std::string earned = WinAll();
    EXPECT_THAT(earned, MatchesRegex("(fs|sf)(fs|sf)Zx"));
    std::string firstItems;
    // The keys come newest first, and inserting each at the front turns them back into the order
    // of earning.
    for (const std::string& key : ProgressService::TakeZoneFirstItems("zone"))
        firstItems.insert(0, 1, key.front());
    EXPECT_EQ(firstItems, earned.substr(0, 4));
    EXPECT_EQ(ProgressService::PendingZoneRewardKey(), "zone");
}

TEST_F(RewardProgressionTest, AZoneThatOnlyWaitsForItsCountAlternatesWithLeftovers)
{
    // The three owned items already cover the cells, yet the zone opens only after three new Fly
    // items, with the Branch items in between. The y suits neither scene, and the twin shares
    // subtype 7 with own3, so they come after the zone.
    DefineZone({{Fly}, {Fly}, {Fly}}, {{"own1", Fly},
                                       {"own2", Fly},
                                       {"own3", Fly, 7},
                                       {"twin", Fly, 7},
                                       {"f1", Fly},
                                       {"f2", Fly},
                                       {"f3", Fly},
                                       {"x1", Branch},
                                       {"x2", Branch},
                                       {"y", Stand}});
    // Leftovers for the scene just won come first, and a kind that the child already has comes last.
    EXPECT_EQ(WinAll(), "fxfxfZyt");
}

TEST_F(RewardProgressionTest, RepeatingOneSceneEarnsEveryItemButNoZone)
{
    DefineZone({{Fly}}, {{"f1", Fly}, {"f2", Fly}, {"x", Branch}});
    EXPECT_EQ(WinAll(false), "fxf");
    // The zone was ready all along: the first win that may open one does so, and the next earns
    // nothing.
    EXPECT_EQ(WinAll(true), "Z");
}

TEST_F(RewardProgressionTest, AWaitingRevealHoldsEverythingBackUnlessItsItemIsGone)
{
    DefineZone({{Fly}, {Fly}}, {{"f1", Fly}, {"f2", Fly}});
    const Ref<PuzzleItem> first = Win(Category()).Item;
    EXPECT_FALSE(Catalogue->IsItemShown(first));
    // WinAll returns at its first empty win, before it clears the pending key, so the reveal is
    // still waiting afterwards.
    EXPECT_EQ(WinAll(), "");
    // No item has this key, so it must not block the rewards.
    ProgressService::SetPendingRevealItemKey(1, "withdrawn");
    EXPECT_EQ(WinAll(), "fZ");
}

} // namespace
