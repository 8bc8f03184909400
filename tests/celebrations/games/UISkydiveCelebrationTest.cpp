/*
 * Lets two divers jump and hover, then taps them to open their parachutes and follows them to the
 * ground. The helper returns the parents of the body pictures, whose positions the tests use for
 * tapping.
 */
#include "support/MiniGame.h"

namespace {

struct Skydive : MiniGame {
    // In the order in which they jumped, once both hover.
    std::vector<Ref<Node>> DropTwo(bool withReward)
    {
        Adjust("Vehicles_Skydive", R"({"_diverCount": 2, "_tapRadius": 200, "_waitY": 0.5})");
        Open("Vehicles_Skydive", withReward);
        Wait(12s);
        const auto bodies = Showing("vehicles/diver");
        return {bodies.at(0)->Parent(), bodies.at(1)->Parent()};
    }
};

TEST_F(Skydive, ADiverHoversUntilTappedAndOpensOnlyOnce)
{
    const auto divers = DropTwo(false);
    // The tap radius is 200, so 220 below the diver misses and 180 hits. The third tap reaches an
    // open parachute and adds no pop.
    TapAt(divers[0]->Position() - Vec2(0, 220));
    EXPECT_EQ(Heard(Sound::Pop), 0);
    TapAt(divers[0]->Position() - Vec2(0, 180));
    TapAt(divers[0]->Position());
    EXPECT_EQ(Heard(Sound::Pop), 1);

    EXPECT_FALSE(EndsWithin(10s));
    EXPECT_EQ(Heard(Sound::Place), 1);
    EXPECT_EQ(CountShowing("vehicles/diver"), 1);
    // The untapped diver still hovers at 0.5 * 1080 = 540.
    EXPECT_NEAR(divers[1]->Position().y, 540, 1);
    TapAt(divers[1]->Position());
    EXPECT_TRUE(EndsWithin(7s));
}

TEST_F(Skydive, TheRewardWaitsForTheLastToLandWhoeverJumpedLast)
{
    const auto divers = DropTwo(true);
    TapAt(divers[1]->Position());
    Wait(0.5s);
    TapAt(divers[0]->Position());
    ASSERT_TRUE(WaitUntil([this] { return Heard(Sound::Place) == 1; }));
    EXPECT_FALSE(IsRevealing());
    Wait(0.6s);
    EXPECT_TRUE(IsRevealing());
}

} // namespace
