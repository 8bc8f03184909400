/*
 * Loads trucks by tapping for scoops, and checks the digging arm while it moves. FarJointOf finds
 * where a segment should meet the next one, which lets the test notice a gap at any frame it looks
 * at.
 */
#include "support/MiniGame.h"

namespace {

struct Excavator : MiniGame {
    Node& Named(std::string_view name) { return *StageNode().Find(name); }
    void TapSky() { TapAt({1000, 900}); }

    Vec2 FarJointOf(std::string_view name)
    {
        const Node& segment = Named(name);
        // The far joint mirrors the pivot along the segment. With a length of 200 and a pivot at
        // 0.1, it lies 200 * 0.8 = 160 from the pivot, as far from its end as the pivot is from
        // the other.
        return segment.TransformPoint({segment.Size().x * (1 - 2 * segment.Pivot().x), 0});
    }
};

TEST_F(Excavator, ForgetsTapsBeforeTheTruckStandsAndRemembersOneDuringAScoop)
{
    Open("Vehicles_Excavator");
    TapSky();
    Wait(4s);
    EXPECT_EQ(Heard(Sound::Click), 0);

    for (int i = 0; i < 4; ++i)
        TapSky();
    Wait(10s);
    // Of the four taps one starts a scoop and one is remembered, and the other two are dropped.
    EXPECT_EQ(Heard(Sound::Click), 2);
}

TEST_F(Excavator, TheArmHoldsTogetherAndEveryRockEndsInTheBed)
{
    Adjust("Vehicles_Excavator", R"({"_truckCount": 1, "_scoopsPerTruck": 2, "_rocksPerScoop": 3})");
    Open("Vehicles_Excavator", true);
    Wait(3s);
    TapSky();
    TapSky();
    const auto isApart = [this] {
        return Distance(FarJointOf("Boom"), Named("Stick").WorldPosition()) > 1 ||
               Distance(FarJointOf("Stick"), Named("Bucket").WorldPosition()) > 1;
    };
    // Stops at a gap or at the reward, whichever comes first, and the two checks below tell which
    // it was.
    WaitUntil([&] { return isApart() || IsRevealing(); });
    EXPECT_FALSE(isApart());
    EXPECT_TRUE(IsRevealing());

    const Node& truck = Named("Truck");
    const Rectangle bed = Rectangle::FromCorners(truck.Size() * Vec2(-0.45f, 0), truck.Size() * Vec2(0.1f, 0.3f));
    EXPECT_EQ(CountShowing("vehicles/rock"), 6);
    for (const Ref<Node>& rock : Showing("vehicles/rock"))
        EXPECT_TRUE(rock->IsUnder(truck) && bed.Contains(rock->Position()));
}

} // namespace
