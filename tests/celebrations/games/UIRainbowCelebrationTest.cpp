/*
 * Steers the unicorn by holding a finger at points of the arc and reads the progress from how far
 * the bands are filled. Three crossings with two bands each complete the six bands.
 */
#include "support/MiniGame.h"

namespace {

struct Rainbow : MiniGame {
    static constexpr Vec2 LeftEnd{500, 100};
    static constexpr Vec2 Top{1056, 900};
    static constexpr Vec2 RightEnd{1600, 100};

    // How much of its half ring each band shows, outermost first.
    std::vector<int> PaintedPercents()
    {
        std::vector<int> percents;
        // A half ring is a fill of 0.5, so the factor 200 turns it into 100 percent. The exact
        // name check drops other sprites that the search also finds.
        for (const Ref<Node>& node : Showing("fairy/band"))
            if (const Image& band = node->Get<Image>(); band.GetSprite()->Name() == "fairy/band")
                percents.push_back(RoundToInt(200 * band.FillAmount()));
        return percents;
    }
};

TEST_F(Rainbow, EachCrossingPaintsTwoBandsAndNeverGoesBack)
{
    Open("Fairy_Rainbow", true);
    HoldAt(Top, 1s);
    HoldAt(LeftEnd, 1s);
    EXPECT_EQ(PaintedPercents(), (std::vector{50, 50, 0, 0, 0, 0}));

    // Going back to the left kept the 50 percent. Reaching the right completes the first pair, and
    // returning to the top half paints the second.
    HoldAt(RightEnd, 1s);
    HoldAt(Top, 1s);
    EXPECT_EQ(PaintedPercents(), (std::vector{100, 100, 50, 50, 0, 0}));

    HoldAt(LeftEnd, 1s);
    EXPECT_FALSE(IsRevealing());
    HoldAt(RightEnd, 1.3s);
    EXPECT_EQ(PaintedPercents(), std::vector(6, 100));
    EXPECT_TRUE(IsRevealing());
}

TEST_F(Rainbow, TheUnicornStopsWhenTheFingerLifts)
{
    Open("Fairy_Rainbow");
    HoldAt(RightEnd, 0.3s);
    Wait(1s);
    EXPECT_NEAR(PaintedPercents().front(), 28, 3);
}

TEST_F(Rainbow, AFingerNearTheFarEndLandsTheUnicornWhereItThenStays)
{
    Adjust("Fairy_Rainbow", R"({"_trips": 0})");
    Open("Fairy_Rainbow");
    // The finger is 44 short of RightEnd in x, but the unicorn must still finish at the second
    // cloud.
    PressAt({1556, 450});
    Wait(1.6s);
    EXPECT_EQ(PaintedPercents(), std::vector(6, 100));
    EXPECT_NEAR(Showing("unicorn").at(0)->Position().x, Showing("fairy/cloud").at(1)->Position().x, 1);
}

} // namespace
