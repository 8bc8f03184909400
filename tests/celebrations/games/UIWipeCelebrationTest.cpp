/*
 * Rubs tiles off several scenes that share the wiping game and checks when the remaining tiles
 * melt and what follows: a reward at once, a chest that needs a tap, or a present that opens by
 * itself. The shared helper draws rows with one finger and lifts it at the end.
 */
#include "support/MiniGame.h"

namespace {

class Wipe : public MiniGame {
protected:
    // Rubs along rows from the bottom, up to this height.
    void WipeUpTo(float top)
    {
        PressAt({960, 5});
        // Rows are 150 apart, so 310 gives rows at 5, 155 and 305, and 910 gives seven rows up to
        // 905.
        for (float y = 5; y <= top; y += 150)
            for (float x = 5; x < 1920; x += 100)
                MoveTo({x, y});
        ReleaseAt({960, top});
    }
};

TEST_F(Wipe, TilesGoOnlyUnderTheFingerUntilMostAreGoneAndTheRestMelt)
{
    Open("Animals_Clouds", true);
    Wait(3s);
    EXPECT_EQ(CountShowing("cloud-puff"), 13 * 8) << "the hint wipes nothing";

    WipeUpTo(310);
    Wait(2s);
    EXPECT_GE(CountShowing("cloud-puff"), 13 * 4);
    for (const Ref<Node>& tile : Showing("cloud-puff"))
        EXPECT_GT(tile->Position().y, 310) << "those beyond the edges go too";

    WipeUpTo(910);
    EXPECT_TRUE(WaitUntil([&] { return IsRevealing(); }, 1.3s));
    // The rubbing ended at 905, so the tiles above can have gone only by melting.
    EXPECT_EQ(CountShowing("cloud-puff"), 0);
}

TEST_F(Wipe, TheChestOpensAtATapButOnlyAfterTheMelt)
{
    Open("Animals_SandChest", true);
    Wait(1s);
    const Vec2 chest = Showing("wiping/chest").at(0)->Position();
    // Taps on the covered chest must not open it, nor be remembered and open it after the melt.
    for (int i = 0; i < 2; ++i) {
        TapAt(chest);
        Wait(1s);
    }
    WipeUpTo(1075);
    Wait(5s);
    EXPECT_EQ(CountShowing("open-chest"), 0);

    TapAt(chest);
    Wait(0.4s);
    EXPECT_EQ(CountShowing("open-chest"), 1);
    EXPECT_TRUE(IsRevealing());
}

TEST_F(Wipe, ThePresentOpensByItself)
{
    Open("Animals_SnowPresent", true);
    Wait(1s);
    WipeUpTo(910);
    EXPECT_TRUE(WaitUntil([&] { return IsRevealing(); }, 1.6s));
}

TEST_F(Wipe, AChildWhoKeepsOffTheEdgesStillGetsThere)
{
    Open("Animals_SnowPresent", true);
    Wait(1s);
    PressAt({960, 540});
    // The path stays 180 away from all four sides and the finger is not lifted, so the melt cannot
    // depend on a release.
    for (float y = 180; y <= 900; y += 90)
        for (float x = 180; x <= 1740; x += 60)
            MoveTo({x, y});
    EXPECT_TRUE(WaitUntil([&] { return IsRevealing(); }, 2s));
}

TEST_F(Wipe, TheToolGoesBackToRestWhenTheLastFingerLifts)
{
    Open("Animals_SandChest");
    Wait(1s);
    const Ref<Node> spade = Showing("spade").at(0);
    PressAt({500, 500});
    // The second finger has pointer index 1. When the first lifts, the spade must go to the one
    // still down instead of its resting place.
    PressAt({1500, 800}, 1);
    ReleaseAt({500, 500});
    Wait(1s);
    EXPECT_NEAR(spade->Position().x, 1500, 1);
    ReleaseAt({1500, 800}, 1);
    Wait(1.5s);
    EXPECT_NEAR(spade->Position().x, 960, 1);
}

} // namespace
