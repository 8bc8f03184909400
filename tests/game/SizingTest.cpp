#include "game/BankLayout.h"
#include "game/ItemView.h"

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

TEST(ItemView, AnItemShrinksOnlyForTheSidesThatHaveRoomToLimitIt)
{
    constexpr Vec2 Feet{0.5f, 0};
    EXPECT_EQ(ItemView::GetZoneFit(Vec2(100), Feet, {100, 200}, Feet), 1);
    EXPECT_EQ(ItemView::GetZoneFit(Vec2(100), Feet, {100, 50}, Feet), 0.5f);
    EXPECT_EQ(ItemView::GetZoneFit(Vec2(100), {0.5f, 0.5f}, {100, 50}, Feet), 1);
    EXPECT_EQ(ItemView::GetZoneFit(Vec2(100), {1, 0}, {100, 200}, Feet), 0.5f);
}

} // namespace
