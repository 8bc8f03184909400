/*
 * Fills a car's tank while a finger is down, and reads the gauge and the nozzle's position to
 * follow it. The finger presses on the sky, away from the nozzle, since the place of the touch
 * doesn't matter.
 */
#include "support/MiniGame.h"
#include "ui/widgets/UITapHint.h"

namespace {

struct Fuel : MiniGame {
    static constexpr Vec2 Sky{1500, 900};

    float Gauge() { return StageNode().Find("GaugeFill")->Get<Image>().FillAmount(); }
    Vec2 Nozzle() { return StageNode().Find("Nozzle")->Position(); }
    bool IsHinting() { return !!Sight::FirstActive<UITapHint>(StageNode()); }
};

TEST_F(Fuel, FlowsOnlyAtTheTankAndLettingGoKeepsWhatIsInIt)
{
    Adjust("Vehicles_Fuel", R"({"_carCount": 1})");
    Open("Vehicles_Fuel", true);
    const Vec2 holster = Nozzle();
    PressAt(Sky);
    Wait(0.5s);
    // The finger is already down, but the nozzle stays in its holster until a car can be filled.
    EXPECT_LT(Distance(Nozzle(), holster), 1);

    ASSERT_TRUE(WaitUntil([this] { return Gauge() > 0; }));
    EXPECT_GT(Distance(Nozzle(), holster), 100);
    Wait(0.7s);
    ReleaseAt(Sky);
    Wait(2s);
    // Some 0.7 seconds of flow fill half the tank, and the level holds after release. The next
    // hold of 1.1 seconds covers the nozzle's way back and the other half.
    EXPECT_NEAR(Gauge(), 0.5f, 0.05f);
    EXPECT_LT(Distance(Nozzle(), holster), 1);
    EXPECT_FALSE(IsRevealing());

    HoldAt(Sky, 1.1s);
    EXPECT_TRUE(IsRevealing());
}

TEST_F(Fuel, AChildWhoOnlyTapsFillsTheTankToo)
{
    Open("Vehicles_Fuel");
    Wait(3s);
    for (int taps = 0; taps < 5; ++taps) {
        TapAt(Sky);
        Wait(1.5s);
    }
    EXPECT_EQ(Heard(Sound::Place), 1);
}

TEST_F(Fuel, TheHandShowsAtOnceTheFirstTimeAndLaterOnlyToAnIdleChild)
{
    Open("Vehicles_Fuel");
    EXPECT_TRUE(WaitUntil([this] { return IsHinting(); }, 3.5s));
    TapAt(Sky);
    // The tap restarts the wait for the hint, which now takes between 3.5 and 5 seconds.
    Wait(3.5s);
    EXPECT_FALSE(IsHinting());
    Wait(1.5s);
    EXPECT_TRUE(IsHinting());
}

} // namespace
