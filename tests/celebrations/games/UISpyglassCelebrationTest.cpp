/*
 * Holds a spyglass on and off a single hidden thing to check how viewing time adds up, and that
 * the darkness fills the stage.
 */
#include "support/MiniGame.h"

namespace {

// The one hidden thing lies in the middle of the stage, where the view starts.
struct Spyglass : MiniGame {
    static constexpr Vec2 Middle{960, 540};
    static constexpr Vec2 Away{1200, 540};

    Spyglass()
    {
        Adjust("Fairy_Spyglass", R"({"_thingCount": 1, "_area": [0.5, 0.5, 0, 0]})");
        Open("Fairy_Spyglass");
    }
};

TEST_F(Spyglass, GlancesAddUpButFadeAsFastAndNoneCountsBeforeTheFirstTouch)
{
    Wait(1s);
    HoldAt(Middle, 0.15s);
    // A second away wipes out the first glance. The later quick tap away costs little, so the
    // third glance completes the second.
    HoldAt(Away, 1s);
    HoldAt(Middle, 0.15s);
    TapAt(Away);
    EXPECT_EQ(Heard(Sound::Place), 0);
    HoldAt(Middle, 0.15s);
    EXPECT_EQ(Heard(Sound::Place), 1);

    Wait(0.9s);
    EXPECT_EQ(CountShowing("darkness"), 0);
    EXPECT_TRUE(EndsWithin(2.5s));
}

TEST_F(Spyglass, TheDarknessCoversTheStageEvenFromACorner)
{
    TapAt({1919, 1});
    const Node& darkness = *Showing("darkness").at(0);
    // From the bottom right corner, the opposite corner is the farthest point to cover.
    EXPECT_TRUE(darkness.Rect().Contains(darkness.InverseTransformPoint(ToWorld({0, 1080}))));
}

} // namespace
