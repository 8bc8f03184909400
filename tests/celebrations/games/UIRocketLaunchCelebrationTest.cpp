/*
 * Fuels rockets by holding a finger down and checks the hose, the tank and the launches. Each test
 * first waits for a rocket on the pad, because holding before that has no effect. The rocket is
 * looked up anew by picture name, since it changes between launches.
 */
#include "support/MiniGame.h"

namespace {

constexpr Vec2 Anywhere{1700, 900};

struct RocketLaunch : MiniGame {
    RocketLaunch() { Open("Space_RocketLaunch", true); }

    void AwaitRocket()
    {
        // Waiting for the bar to vanish first keeps the rocket that is just leaving from being
        // taken for the next one.
        ASSERT_TRUE(WaitUntil([this] { return CountShowing("fuelBar") == 0; }));
        ASSERT_TRUE(WaitUntil([this] { return CountShowing("fuelBar") > 0; }));
    }
    float Fuel() { return Showing("fuelBar").at(1)->Get<Image>().FillAmount(); }
    Vec2 Nozzle() { return Showing("nozzle").at(0)->Position(); }
    // Subtracting the corner of the stage rectangle gives the tip the same origin as Position().
    Vec2 NozzleTip() { return Showing("nozzle").at(0)->ToParent().Point({60, 63}) - StageNode().Rect().Min(); }
    Node& Rocket() { return *(CountShowing("-rocket") > 0 ? Showing("-rocket") : Showing("shuttle")).at(0); }
};

TEST_F(RocketLaunch, TheTankFillsOnlyOnThePadWhileAFingerIsDownAndNeverDrains)
{
    const Vec2 holster = Nozzle();
    HoldAt(Anywhere, 1s);
    EXPECT_EQ(Nozzle(), holster);
    AwaitRocket();
    EXPECT_EQ(Fuel(), 0);

    // The second hold adds to the first: 0.4, then 0.8. The two seconds after each release would
    // reveal a draining tank.
    for (const float expected : {0.4f, 0.8f}) {
        PressAt(Anywhere);
        Wait(0.6s);
        EXPECT_LT(Distance(NozzleTip(), Rocket().Position() + 620.f * Vec2(0.15f, -0.08f)), 5);
        ReleaseAt(Anywhere);
        Wait(2s);
        EXPECT_NEAR(Fuel(), expected, 0.03f);
        EXPECT_LT(Distance(Nozzle(), holster), 1);
    }
    EXPECT_EQ(CountShowing("space/flame"), 0);
}

TEST_F(RocketLaunch, ThreeRocketsRiseOnTheirFlamesAndTheLastLeavesTheReward)
{
    Ref<Sprite> previous;
    for (int launch = 1; launch <= 3; ++launch) {
        AwaitRocket();
        const Ref<Sprite> picture = Rocket().Get<Image>().GetSprite();
        // The exchange stores this picture for the next pass and returns the one before, which is
        // null at first.
        EXPECT_NE(picture, std::exchange(previous, picture));
        HoldAt(Anywhere, 1.5s);
        Wait(1.3s);
        EXPECT_EQ(Heard(Sound::Place), launch);
        EXPECT_GT(Rocket().Position().y, 650);
        EXPECT_LT(Distance(Showing("space/flame").at(0)->Position(), Rocket().Position() - Vec2(0, 285)), 1);
        EXPECT_EQ(IsRevealing(), launch == 3);
    }
}

} // namespace
