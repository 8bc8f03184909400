/*
 * Raises a drawbridge by upward drags and lets ships through. The angle of the left leaf serves as
 * the measure of opening, and the right leaf mirrors it.
 */
#include "support/MiniGame.h"

namespace {

struct Bridge : MiniGame {
    Node& Named(std::string_view name) { return *StageNode().Find(name); }
    float Opening() { return Named("LeftLeaf").Rotation(); }
    void Push(float rise) { Drag(ToWorld({900, 500}), ToWorld({900, 500 + rise}), 4); }
};

TEST_F(Bridge, OnlyPushingUpWhileAShipWaitsRaisesTheLeavesAndTheyStayThere)
{
    Open("Vehicles_Bridge");
    Push(300);
    EXPECT_NEAR(Opening(), 0, 0.01f);

    Wait(6s);
    // A rise of 100 gives 28 degrees, and the downward push takes nothing back. The next 100 would
    // make 56 at that rate, but the leaves swing on to 65 and the sound plays.
    Push(100);
    Push(-300);
    Wait(2s);
    EXPECT_NEAR(Opening(), 28, 0.5f);
    EXPECT_NEAR(Named("RightLeaf").Rotation(), -28, 0.5f);
    EXPECT_EQ(Heard(Sound::Place), 0);

    Push(100);
    Wait(0.4s);
    EXPECT_NEAR(Opening(), 65, 0.01f);
    EXPECT_EQ(Heard(Sound::Place), 1);
}

TEST_F(Bridge, AShipPassesBehindTheLeavesAndOnlyTheLastLeavesTheReward)
{
    Adjust("Vehicles_Bridge", R"({"_shipCount": 2})");
    Open("Vehicles_Bridge", true);
    const auto isBehind = [this] { return Named("Ship").SiblingIndex() < Named("LeftLeaf").SiblingIndex(); };
    Wait(6s);
    Push(250);
    EXPECT_FALSE(isBehind());
    EXPECT_TRUE(WaitUntil(isBehind, 3s));
    EXPECT_GT(Opening(), 55);

    // In these nine seconds the first ship leaves, the bridge closes and the second ship comes in
    // front of the leaves, so another push is needed.
    EXPECT_FALSE(WaitUntil([this] { return IsRevealing(); }, 9s));
    EXPECT_FALSE(isBehind());
    EXPECT_NEAR(Opening(), 0, 0.01f);
    Push(250);
    EXPECT_TRUE(WaitUntil([this] { return IsRevealing(); }, 4s));
}

} // namespace
