/*
 * Drives the pumpkin celebration by tapping one spot and pausing for each change to finish. The
 * tests count the changes up to the reward and check that the rein stays attached during the ride.
 */
#include "support/MiniGame.h"

namespace {

struct Pumpkin : MiniGame {
    void WaveWand()
    {
        TapAt({1700, 900});
        Wait(0.8s);
    }
};

TEST_F(Pumpkin, TapsChangeOneThingAtATimeAndTheLastOpensTheCarriage)
{
    Open("Fairy_Pumpkin", true);
    // This tap and the one in WaveWand come without a pause, yet only the pumpkin may change.
    TapAt({1700, 900});
    WaveWand();
    Wait(1s);
    EXPECT_EQ(CountShowing("pumpkin"), 0);
    EXPECT_EQ(CountShowing("fairy/mouse"), 2);

    WaveWand();
    WaveWand();
    EXPECT_EQ(CountShowing("carriage-horse"), 2);
    EXPECT_FALSE(IsRevealing());
    WaveWand();
    EXPECT_TRUE(IsRevealing());
}

TEST_F(Pumpkin, TheReinHoldsAtBothEndsThroughTheRide)
{
    // With one horse, three waves are enough. Zero rein offsets put its ends exactly on the two
    // node positions compared below.
    Adjust("Fairy_Pumpkin", R"({"_horseX": [0.7], "_reinFrom": 0, "_reinTo": 0})");
    Open("Fairy_Pumpkin");
    for (int i = 0; i < 3; ++i)
        WaveWand();
    Wait(1s);

    const auto team = Showing("carriage");
    const Node& rein = *StageNode().Find("Rein");
    EXPECT_GT(rein.SiblingIndex(), StageNode().Find("Village")->SiblingIndex());
    EXPECT_GT(team.at(1)->Position().x, 0.7f * 1920 + 400);
    EXPECT_LT(Distance(rein.WorldPosition(), team.at(0)->WorldPosition()), 1);
    EXPECT_LT(Distance(rein.TransformPoint({rein.Size().x, 0}), team.at(1)->WorldPosition()), 1);
    EXPECT_TRUE(EndsWithin(2.5s));
}

} // namespace
