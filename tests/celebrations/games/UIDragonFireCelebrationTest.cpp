/*
 * Holds a finger down to draw breath and lets go to send a fireball at a lantern, then plays the
 * wizard's game with the same gesture. The length of the hold decides between a mere puff and a
 * throw.
 */
#include "support/MiniGame.h"

namespace {

using DragonFire = MiniGame;

constexpr Vec2 Anywhere{960, 200};

TEST_F(DragonFire, AShallowBreathOnlyPuffsAndADeepOneLightsTheNextLantern)
{
    Adjust("Fairy_DragonFire", R"({"_minInflate": 0.35})");
    Open("Fairy_DragonFire");
    const auto lanterns = Showing("dark-lantern");
    HoldAt(Anywhere, 0.15s);
    EXPECT_EQ(CountShowing("fx/puff"), 1);
    Wait(1s);
    EXPECT_EQ(CountShowing("lit-lantern"), 0);

    // A quarter of a second is just deep enough here, and three seconds still light no more than
    // one lantern.
    for (const auto breath : {0.25s, 3.0s}) {
        HoldAt(Anywhere, breath);
        Wait(0.7s);
    }
    // Comparing nodes, not counts, shows that the first two lanterns light in order and that each
    // keeps its node when its picture changes.
    EXPECT_EQ(Showing("lit-lantern"), std::vector(lanterns.begin(), lanterns.begin() + 2));
}

TEST_F(DragonFire, AChildWhoOnlyTapsGetsToTheEnd)
{
    Open("Fairy_DragonFire", true);
    for (int tap = 0; tap < 5; ++tap) {
        HoldAt(Anywhere, 0.1s);
        Wait(0.7s);
    }
    EXPECT_TRUE(IsRevealing());
}

TEST_F(DragonFire, NoSecondFireballStartsWhileOneFlies)
{
    Open("Fairy_DragonFire");
    HoldAt(Anywhere, 1s);
    TapAt(Anywhere);
    HoldAt(Anywhere, 0.3s);
    Wait(2s);
    // The tap and the short hold fall into the first ball's flight and leave no second pop behind.
    EXPECT_EQ(Heard(Sound::Pop), 1);
    EXPECT_EQ(CountShowing("lit-lantern"), 1);
}

TEST_F(DragonFire, TheBallGrowsInTheWizardsHandUntilEveryStarIsAwake)
{
    Adjust("Fairy_WizardStars", R"({"_lanternSpots": [[0.7, 0.7]]})");
    Open("Fairy_WizardStars");
    PressAt(Anywhere);
    const Node& ball = *Showing("ball-of-light").at(0);
    EXPECT_LT(ball.Scale().x, 0.1f);
    Wait(0.7s);
    EXPECT_FLOAT_EQ(ball.Scale().x, 1);

    ReleaseAt(Anywhere);
    EXPECT_EQ(CountShowing("fx/puff"), 5 + 1); // the swirl, and the throw
    Wait(0.7s);
    EXPECT_EQ(CountShowing("waking-star"), 1);
    // The sole star is awake, so this press must not grow another ball.
    PressAt(Anywhere);
    Wait(0.3s);
    EXPECT_EQ(CountShowing("ball-of-light"), 0);
}

} // namespace
