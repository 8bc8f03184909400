/*
 * Washes cars with a sponge that follows the finger, and borrows the same fixture for the vacuum
 * game, whose tool node has the same name. The tests cover how long a spot must be rubbed, which
 * finger the tool obeys, where it rests and which point of it meets the finger.
 */
#include "support/MiniGame.h"

namespace {

struct CarWash : MiniGame {
    Node& Tool() { return *StageNode().Find("Tool"); }
    Vec2 CarCenter() { return StageNode().Find("Car")->Position(); }
};

TEST_F(CarWash, AStillFingerClearsASpotOnceTheCarStandsAndTheLastSpotBringsTheReward)
{
    Adjust("Vehicles_CarWash", R"({"_carCount": 1, "_mudSpots": [[0, 0], [0.3, 0]], "_mudJitter": 0})");
    Open("Vehicles_CarWash", true);
    // The finger is down before the car arrives and then stays still, so the first pop shows that
    // cleaning needs no movement.
    PressAt({960, CarCenter().y});
    ASSERT_TRUE(WaitUntil([this] { return CarCenter().x > 950; }));
    EXPECT_EQ(Heard(Sound::Pop), 0);
    Wait(1s);
    EXPECT_EQ(Heard(Sound::Pop), 1);
    EXPECT_EQ(CountShowing("splat"), 1);

    MoveTo(CarCenter() + Vec2(300, 0));
    // The second spot takes between 0.3 and 0.5 seconds of contact, and the reward comes with it.
    Wait(0.3s);
    EXPECT_FALSE(IsRevealing());
    Wait(0.2s);
    EXPECT_TRUE(IsRevealing());
    EXPECT_EQ(Heard(Sound::Pop), 2);
}

TEST_F(CarWash, TheSpongeGoesBackOnlyWhenTheLastFingerLifts)
{
    Open("Vehicles_CarWash");
    const Vec2 rest = Tool().Position();
    PressAt({500, 900}, 0);
    PressAt({700, 900}, 1);
    ReleaseAt({500, 900}, 0);
    Wait(1s);
    EXPECT_LT(Distance(Tool().Position(), {700, 900}), 1);
    ReleaseAt({700, 900}, 1);
    Wait(1.5s);
    EXPECT_LT(Distance(Tool().Position(), rest), 1);
}

TEST_F(CarWash, TheSpongeRestsWhereTheTemplatePutsItAndHeldUprightWhollyOnTheScreen)
{
    Adjust("Vehicles_CarWash", R"({"_toolX": 0.97})");
    Open("Vehicles_CarWash");
    EXPECT_FLOAT_EQ(Tool().Position().x, 0.97f * 1920);

    // A narrow upright screen, where a tool resting at 0.97 of the width could stick out over the
    // right edge.
    Headless().SetSize(270, 585);
    Relaunch();
    Open("Vehicles_CarWash");
    const auto onScreen = [](const Node& node) {
        const auto corners = node.WorldCorners();
        return Rectangle::FromCorners(corners[0], corners[2]);
    };
    const Rectangle screen = onScreen(Sight::Gui());
    const Rectangle tool = onScreen(Tool());
    EXPECT_GE(tool.x, screen.x - 0.5f);
    EXPECT_LE(tool.Right(), screen.Right() + 0.5f);
}

TEST_F(CarWash, TheVacuumHoldsItsMouthToTheFingerAndSwallowsEverySpeck)
{
    Adjust("Vehicles_Vacuum", R"({"_toolWiggle": 0, "_toolSize": 200, "_toolMouth": [-0.5, 0.25]})");
    Open("Vehicles_Vacuum");
    HoldAt({700, 900}, 1s);
    EXPECT_GT(CountShowing("fx/dot"), 5);
    EXPECT_TRUE(WaitUntil([this] { return CountShowing("fx/dot") == 0; }, 5s));

    PressAt({700, 900});
    Wait(1s);
    // The mouth lies at (-0.5, 0.25) of a size of 200, which is (-100, 50) from the tool's
    // position. To bring it to (700, 900), the tool must stand at (800, 850).
    EXPECT_LT(Distance(Tool().Position(), {800, 850}), 1);
}

} // namespace
