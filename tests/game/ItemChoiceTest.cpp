/*
 * Checks how items are matched to the cells of a scene, first on random small scenes against an
 * exhaustive search, then on fixed scenes for preference, kind and shape. A test defines its
 * catalogue first. Choose then turns what the cells take into one candidate list per cell for
 * ItemChoice, while CellItemPicker and ZoneMatching work from the scene and the items themselves.
 * Results are indexed by cell, with null for a cell left empty.
 */
#include "game/ItemChoice.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/CellItemPicker.h"
#include "game/ItemKinds.h"
#include "game/SceneItemCell.h"
#include "game/SmallWorld.h"
#include "game/ZoneMatching.h"

#include <gmock/gmock.h>

#include <set>

namespace {

constexpr int Fly = 1;
constexpr int Stand = 2;

class ItemChoiceTest : public SmallWorld {
protected:
    void Define(const std::vector<Cell>& cells, const std::vector<Item>& items)
    {
        DefineCatalogue({DefineScene("scene", cells)}, items);
    }

    bool Takes(std::size_t cell, Ref<PuzzleItem> item) const
    {
        return FirstScene().Cells()[cell]->Takes(*item, FirstScene());
    }

    ItemList Choose(const ItemList& preferred = {}) const
    {
        std::vector<ItemList> candidates;
        for (std::size_t cell = 0; cell < FirstScene().Cells().size(); ++cell)
            candidates.push_back(Filtered(Items(), [&](Ref<PuzzleItem> item) { return Takes(cell, item); }));
        return ItemChoice(FirstScene(), candidates).PickItems(preferred);
    }

    // Tries to leave the cell empty and then to give it each item it takes whose kind is still
    // free, and recurses to the next cell. The work grows exponentially: 6 cells and 8 items can
    // reach 9^6 = 531441 endings, so the random scenes must stay small.
    int BestByBruteForce(std::size_t cell = 0, const ItemList& used = {}) const
    {
        if (cell == FirstScene().Cells().size())
            return CountOf(used);
        // Leaving this cell empty must be an option, or a cell that no item fits would hide what
        // later cells can hold.
        int best = BestByBruteForce(cell + 1, used);
        for (const Ref<PuzzleItem>& item : Items()) {
            ItemList more = used;
            more.push_back(item);
            if (Takes(cell, item) && !ItemKinds::IsTaken(*item, used))
                best = std::max(best, BestByBruteForce(cell + 1, more));
        }
        return best;
    }

    // Counts the filled cells and checks on the way that each item suits its cell and that no kind
    // comes twice.
    int CountLawful(const ItemList& picked) const
    {
        ItemList used;
        for (std::size_t cell = 0; cell < picked.size(); ++cell) {
            if (!picked[cell])
                continue;
            EXPECT_TRUE(Takes(cell, picked[cell]));
            EXPECT_FALSE(ItemKinds::IsTaken(*picked[cell], used));
            used.push_back(picked[cell]);
        }
        return CountOf(used);
    }
};

TEST_F(ItemChoiceTest, EveryMatchingFillsAsManyCellsAsBruteForce)
{
    ExpectLog("No sprites for cell");
    ExpectLog("all taken by other cells");
    for (int round = 0; round < 400; ++round) {
        std::vector<Cell> cells(Random::Integer(1, 6));
        for (Cell& cell : cells)
            cell = {1 << Random::Index(4), {Random::Range(150, 400), Random::Range(150, 400)}};
        std::vector<Item> items;
        // ANDing two numbers leaves few placements, as in 6 & 12 = 4, and sometimes none, as in 5
        // & 10 = 0, so cells compete. Items that share a subtype other than 0 exclude each other.
        for (int i = Random::Integer(1, 8); i > 0; --i)
            items.push_back({std::to_string(i),
                             Random::Integer(1, 16) & Random::Integer(1, 16),
                             Random::Integer(0, 5),
                             {Random::Range(50, 150), 100}});
        Define(cells, items);

        SCOPED_TRACE(round);
        const int best = BestByBruteForce();
        ASSERT_EQ(ZoneMatching::CountCovered(FirstScene(), Items()), best);
        ASSERT_EQ(CountLawful(CellItemPicker::Pick(FirstScene(), Items())), best);
        ASSERT_EQ(CountLawful(Choose()), best);
    }
}

TEST_F(ItemChoiceTest, ALaterPreferredItemMovesAnEarlierOneButNeverPushesItOut)
{
    // Alone, the duck gets the first cell, where its 270 units fit whole; the second would shrink
    // it to 200 / 270 = 0.74. The bee can only fly, so the duck moves over. The owl then finds
    // both cells held by items preferred before it.
    Define({{Fly}, {Stand, Vec2(200)}}, {{"duck", Fly | Stand}, {"bee", Fly}, {"owl", Fly}, {"cow", Stand}});
    EXPECT_EQ(Choose({Named("duck")})[0], Named("duck"));
    EXPECT_EQ(Choose({Named("duck"), Named("bee"), Named("owl")}), (ItemList{Named("bee"), Named("duck")}));
    EXPECT_EQ(CountInLog("New item owl did not fit any free cell in scene: scene"), 1);
}

TEST_F(ItemChoiceTest, APreferredCellKeepsItsKindEvenWhenAnotherStaysEmpty)
{
    ExpectLog("No free item for cell 0 / 0 / Stand in scene: scene - 1 candidates, all taken by other cells");
    // Duck and goose share subtype 1, so they cannot appear together. Once the duck is preferred,
    // the goose, the one candidate for the second cell, is ruled out.
    Define({{Fly}, {Stand}}, {{"duck", Fly, 1}, {"goose", Stand, 1}, {"bee", Fly}});
    EXPECT_EQ(Choose(), (ItemList{Named("bee"), Named("goose")}));
    EXPECT_EQ(Choose({Named("duck")}), (ItemList{Named("duck"), nullptr}));
}

TEST_F(ItemChoiceTest, ItemsEndUpInTheCellsOfTheirShape)
{
    // At an area of 270 by 270 the crocodile measures 540 by 135 and the giraffe 135 by 540. Each
    // fits one cell whole, but the other only by 150 / 540 = 0.28.
    Define({{Stand, {150, 600}}, {Stand, {600, 150}}},
           {{"crocodile", 0, 0, {400, 100}}, {"giraffe", 0, 0, {100, 400}}});
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(Choose(), (ItemList{Named("giraffe"), Named("crocodile")}));
}

// The cow fits either cell by half, so the worse fit is the same either way, and the sum decides.
TEST_F(ItemChoiceTest, WhenTheWorseFitIsEqualTheBetterSumWins)
{
    // The snake measures 540 by 135, so it fits the second cell whole and the first by 400 / 540 =
    // 0.74. The sums are 0.5 + 1 = 1.5 against 0.74 + 0.5 = 1.24.
    Define({{Stand, {400, 135}}, {Stand, {1000, 135}}}, {{"cow", 0, 0, {100, 100}}, {"snake", 0, 0, {400, 100}}});
    ASSERT_NEAR(FirstScene().Cells()[0]->GetZoneFit(*Named("cow"), FirstScene()), 0.5, 0.001);
    ASSERT_NEAR(FirstScene().Cells()[1]->GetZoneFit(*Named("cow"), FirstScene()), 0.5, 0.001);
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(Choose(), (ItemList{Named("cow"), Named("snake")}));
}

TEST_F(ItemChoiceTest, StartingItemsAreAnyThatFitWellOrElseTheBestOfTheRest)
{
    // The fits are 1 for the cow, 0.95 for the pig and 0.5 for the snake; 0.33 for the plane and
    // 0.71 for the bat. No flying item fits well, so the better of the two is taken.
    Define({{Stand, Vec2(270)}, {Fly, Vec2(270)}}, {{"cow", Stand},
                                                    {"pig", Stand, 0, {110, 100}},
                                                    {"snake", Stand, 0, {400, 100}},
                                                    {"plane", Fly, 0, {900, 100}},
                                                    {"bat", Fly, 0, {200, 100}}});
    std::set<std::string> seen;
    // Both cells have candidates of their own, so no picked entry is null here.
    for (int round = 0; round < 30; ++round)
        for (const Ref<PuzzleItem>& item : CellItemPicker::Pick(FirstScene(), Items()))
            seen.insert(item->Key());
    EXPECT_EQ(seen, (std::set<std::string>{"cow", "pig", "bat"}));
}

TEST_F(ItemChoiceTest, AZoneOfMoreCellsThanAMaskHoldsIsRefused)
{
    Define(std::vector<Cell>(65), {{"cow"}});
    EXPECT_THAT([&] { ZoneMatching::CountCovered(FirstScene(), Items()); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Scene scene: 65 cells, a mask holds 64")));
}

} // namespace
