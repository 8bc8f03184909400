#include "game/BankLayout.h"
#include "game/ItemView.h"
#include "game/SceneLayoutPlan.h"

#include <gtest/gtest.h>

namespace {

constexpr Rectangle FarAway{-900, -900, 10, 10};

Vec2 PlaceOf(const BankLayout& layout, int slot, float jitter = 0)
{
    return layout.GetBankPlace(slot, 6, Vec2(100), jitter).Position;
}

TEST(BankLayout, PiecesStandInOneLaneUntilTwoMakeThemLarger)
{
    const BankLayout bottom{{0, 0, 600, 120}, FarAway, true, 16};
    EXPECT_EQ(PlaceOf(bottom, 1), Vec2(150, 60));
    EXPECT_FLOAT_EQ(bottom.GetBankPlace(0, 6, {100, 50}, 0).Scale, 0.84f);

    EXPECT_EQ(PlaceOf({{0, 0, 300, 900}, FarAway, false, 16}, 1), Vec2(150, 675));
    const BankLayout wide{{0, 0, 400, 900}, FarAway, false, 16};
    const Vec2 zigZag[] = {{100, 750}, {300, 750}, {300, 450}, {100, 450}};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(PlaceOf(wide, slot), zigZag[slot]);
    EXPECT_EQ(wide.GetBankPlace(0, 6, Vec2(100), 0).Scale, 1);
}

TEST(BankLayout, JitterKeepsAPieceInItsLane)
{
    EXPECT_EQ(PlaceOf({{0, 0, 300, 900}, FarAway, false, 16, 0.1f}, 0, 1).x, 180);
    EXPECT_EQ(PlaceOf({{0, 0, 120, 900}, FarAway, false, 16, 0.5f}, 0, -1).x, 50);
}

TEST(BankLayout, TheBackButtonTakesAtMostHalfOfTheBank)
{
    const auto area = [](Rectangle button, bool atBottom) {
        return BankLayout{{0, 0, 800, 800}, button, atBottom, 16}.GetBankArea();
    };
    EXPECT_EQ(area({10, 10, 100, 100}, true), (Rectangle{126, 0, 674, 800}));
    EXPECT_EQ(area({10, 10, 700, 100}, true), (Rectangle{400, 0, 400, 800}));
    EXPECT_EQ(area({10, 680, 100, 100}, false), (Rectangle{0, 0, 800, 664}));
    EXPECT_EQ(area({10, 10, 100, 780}, false), (Rectangle{0, 0, 800, 400}));
}

// Five items in a loose row across the picture, as the scenes have them, each about a fifth of its height.
SceneLayoutPlan::Input FiveItems(Vec2 screen)
{
    SceneLayoutPlan::Input input;
    input.Screen = screen;
    const Rectangle item = Rectangle::FromCorners({-0.12f, 0}, {0.12f, 0.22f});
    for (const Vec2& anchor :
         {Vec2(0.2f, 0.1f), Vec2(0.4f, 0.15f), Vec2(0.6f, 0.1f), Vec2(0.8f, 0.15f), Vec2(0.5f, 0.6f)})
        input.Items.push_back({anchor, item});
    input.Pieces.assign(5, item.Size());
    return input;
}

bool Holds(const Rectangle& outer, const Rectangle& inner)
{
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f && inner.Right() <= outer.Right() + 0.01f &&
           inner.Top() <= outer.Top() + 0.01f;
}

// Where the plan puts each item, in the screen's units.
std::vector<Rectangle> ItemsOf(const SceneLayoutPlan& plan, const SceneLayoutPlan::Input& input)
{
    std::vector<Rectangle> items;
    for (size_t i = 0; i < input.Items.size(); ++i) {
        const SceneLayoutPlan::Footprint& item = input.Items[i];
        const Vec2 anchor = plan.Picture.PointAt({plan.ItemX.at(i), plan.ItemY.at(i)});
        items.push_back(Rectangle::FromCorners(anchor + item.Around.Min() * plan.ItemHeight,
                                               anchor + item.Around.Max() * plan.ItemHeight));
    }
    return items;
}

float SharedArea(const Rectangle& a, const Rectangle& b)
{
    const float across = std::max(0.f, std::min(a.Right(), b.Right()) - std::max(a.x, b.x));
    const float up = std::max(0.f, std::min(a.Top(), b.Top()) - std::max(a.y, b.y));
    return across * up;
}

TEST(SceneLayoutPlan, AWideScreenKeepsItsSplitWithThePictureWhole)
{
    for (const bool known : {false, true}) {
        SceneLayoutPlan::Input input = FiveItems({1920, 1080});
        if (!known)
            input.Items.clear(), input.Pieces.clear();
        const SceneLayoutPlan plan = SceneLayoutPlan::Make(input);
        EXPECT_FALSE(plan.AtBottom);
        EXPECT_NEAR(plan.Tray.width, 1920 * SceneLayoutPlan::MinBankLeft, 0.5f);
        EXPECT_NEAR(plan.Picture.width, 1920 - plan.Tray.width, 0.5f);
        EXPECT_FLOAT_EQ(plan.ItemHeight, plan.Picture.height);
        EXPECT_EQ(plan.BankGrowth, 1);
        EXPECT_EQ(plan.Hud, plan.Bank);
    }
}

TEST(SceneLayoutPlan, AVeryWideScreenGivesTheTrayNoMoreThanItsPiecesNeed)
{
    const SceneLayoutPlan::Input input = FiveItems({3664, 1080});
    const SceneLayoutPlan plan = SceneLayoutPlan::Make(input);
    EXPECT_LT(plan.Tray.width, 0.25f * 3664);
    EXPECT_FLOAT_EQ(plan.Picture.height, 1080);
    // The picture stands in the middle of what the tray leaves.
    EXPECT_NEAR(plan.Picture.Center().x, (plan.Tray.Right() + 3664) / 2, 0.5f);
}

TEST(SceneLayoutPlan, HeldUprightItemsAreAsLargeAsWithTheScreenTurned)
{
    const SceneLayoutPlan::Input input = FiveItems({1080, 1920});
    const SceneLayoutPlan plan = SceneLayoutPlan::Make(input);
    const SceneLayoutPlan turned = SceneLayoutPlan::Make(FiveItems({1920, 1080}));
    EXPECT_TRUE(plan.AtBottom);
    EXPECT_GE(plan.ItemHeight * plan.BankGrowth, turned.ItemHeight - 0.5f);
    EXPECT_LE(plan.Tray.height, 960);

    // Every item stands wholly on the screen and above the tray; the picture stands on the tray.
    const Rectangle room = Rectangle::FromCorners({0, plan.Tray.Top()}, {1080, 1920});
    for (const Rectangle& item : ItemsOf(plan, input))
        EXPECT_TRUE(Holds(room, item));
    EXPECT_NEAR(plan.Picture.y, plan.Tray.Top(), 0.5f);
    // The buttons have a strip of their own at the bottom, under the bank.
    EXPECT_LE(plan.Hud.Top(), plan.Bank.y + 0.01f);
    EXPECT_NEAR(plan.Hud.y, plan.Bank.y - plan.Hud.height, 0.01f);
    EXPECT_TRUE(Holds(plan.Tray, plan.Hud));
}

TEST(SceneLayoutPlan, OnATallPhoneThePictureFillsTheHeightWithItsItemsDrawnIn)
{
    const SceneLayoutPlan::Input input = FiveItems({1170, 2532});
    const SceneLayoutPlan plan = SceneLayoutPlan::Make(input);
    const Rectangle room = Rectangle::FromCorners({0, plan.Tray.Top()}, {1170, 2532});
    EXPECT_NEAR(plan.Picture.y, room.y, 0.5f);
    EXPECT_GE(plan.Picture.height, 0.8f * room.height);
    EXPECT_LE(plan.Picture.Top(), room.Top() + 0.5f);
    // Not so large that the items look lost in it.
    EXPECT_GE(plan.ItemHeight, 0.7f * plan.Picture.height - 0.5f);

    const std::vector<Rectangle> items = ItemsOf(plan, input);
    for (const Rectangle& item : items)
        EXPECT_TRUE(Holds(room, item));
    // The two rows at the bottom are drawn in toward the middle, each in its order; where that brings two items too
    // close, they step apart in height, by a quarter of their own at most.
    EXPECT_GT(plan.ItemX[0], input.Items[0].Anchor.x);
    EXPECT_LT(plan.ItemX[3], input.Items[3].Anchor.x);
    EXPECT_LT(plan.ItemX[0], plan.ItemX[2]);
    EXPECT_LT(plan.ItemX[1], plan.ItemX[3]);
    for (int i = 0; i < 5; ++i) {
        const float own = plan.Picture.y + input.Items[i].Anchor.y * plan.Picture.height;
        EXPECT_NEAR(items[i].y - input.Items[i].Around.y * plan.ItemHeight, own, 0.25f * items[i].height + 0.5f);
        for (int j = i + 1; j < 5; ++j)
            EXPECT_LE(SharedArea(items[i], items[j]), 0.1f * items[i].width * items[i].height) << i << " and " << j;
    }
}

TEST(SceneLayoutPlan, TwoRowsThatDrawingInBringsTogetherStepApartRatherThanShrink)
{
    // Four long vehicles on a road, the outer two on its far lane, and something in the sky. The near lane runs
    // along the picture's lower edge, so the far one takes most of the step.
    SceneLayoutPlan::Input input;
    input.Screen = {1080, 1920};
    const auto vehicle = [](float width, float height) { return Rectangle{-width / 2, -0.02f, width, height}; };
    input.Items = {{{0.18f, 0.24f}, vehicle(0.375f, 0.25f)},
                   {{0.42f, 0.05f}, vehicle(0.365f, 0.26f)},
                   {{0.65f, 0.05f}, vehicle(0.355f, 0.31f)},
                   {{0.88f, 0.24f}, vehicle(0.346f, 0.27f)},
                   {{0.87f, 0.86f}, vehicle(0.33f, 0.22f)}};
    for (const SceneLayoutPlan::Footprint& item : input.Items)
        input.Pieces.push_back(item.Around.Size());
    const SceneLayoutPlan plan = SceneLayoutPlan::Make(input);
    const SceneLayoutPlan turned = SceneLayoutPlan::Make(FiveItems({1920, 1080}));
    EXPECT_GE(plan.ItemHeight, 0.99f * turned.ItemHeight);

    const std::vector<Rectangle> items = ItemsOf(plan, input);
    const Rectangle room = Rectangle::FromCorners({0, plan.Tray.Top()}, {1080, 1920});
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Holds(room, items[i])) << i;
        for (int j = i + 1; j < 5; ++j) {
            const float smaller = std::min(items[i].width * items[i].height, items[j].width * items[j].height);
            EXPECT_LE(SharedArea(items[i], items[j]), 0.1f * smaller) << i << " and " << j;
        }
    }
    // The vehicles stay on the picture, each row keeps to its line, and the near lane stays below the far one.
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(items[i].y, plan.Picture.y - 0.01f) << i;
        EXPECT_LE(items[i].Top(), plan.Picture.Top() + 0.01f) << i;
    }
    EXPECT_FLOAT_EQ(plan.ItemY[1], plan.ItemY[2]);
    EXPECT_FLOAT_EQ(plan.ItemY[0], plan.ItemY[3]);
    EXPECT_LT(plan.ItemY[1], plan.ItemY[0]);
}

TEST(SceneLayoutPlan, ItemsThatStandSideBySideGrowNoFurtherThanTouching)
{
    // Five items that touch, in a row from one edge of the picture to the other.
    constexpr float Aspect = 16.f / 9;
    SceneLayoutPlan::Input input;
    input.Screen = {1080, 1920};
    const Rectangle item = Rectangle::FromCorners({-Aspect / 10, 0}, {Aspect / 10, 0.3f});
    for (const float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        input.Items.push_back({{x, 0.2f}, item});
    input.Pieces.assign(5, item.Size());
    const SceneLayoutPlan plan = SceneLayoutPlan::Make(input);
    const std::vector<Rectangle> items = ItemsOf(plan, input);
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(items[i].Right(), items[i + 1].x + 0.1f * items[i + 1].width);
    EXPECT_LE(plan.ItemHeight, plan.Picture.height * 1.08f);
    // The pieces in the bank still are as large as with the screen turned, as far as the tray has room.
    EXPECT_GT(plan.BankGrowth, 1.3f);
}

TEST(ItemView, AnItemShrinksOnlyForTheSidesThatHaveRoomToLimitIt)
{
    constexpr Vec2 Feet{0.5f, 0};
    EXPECT_EQ(ItemView::GetZoneFit(Vec2(100), Feet, {100, 200}, Feet), 1);
    EXPECT_EQ(ItemView::GetZoneFit(Vec2(100), Feet, {100, 50}, Feet), 0.5f);
    EXPECT_EQ(ItemView::GetZoneFit(Vec2(100), {0.5f, 0.5f}, {100, 50}, Feet), 1);
    EXPECT_EQ(ItemView::GetZoneFit(Vec2(100), {1, 0}, {100, 200}, Feet), 0.5f);
}

} // namespace
