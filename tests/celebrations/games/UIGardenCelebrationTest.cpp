/*
 * Waters flower beds with a can that follows the finger, and waits for sprouts, petals and the
 * reward. OverBed shifts the finger from the bed, because the stream falls to one side of the can.
 */
#include "support/MiniGame.h"

namespace {

class Garden : public MiniGame {
protected:
    // Where the finger has to be for the stream to meet the bed.
    Vec2 OverBed(int index) { return Showing("garden/bed").at(index)->Position() + Vec2(127, 165); }
};

TEST_F(Garden, OnlyTheBedUnderAHeldCanGrowsAndItsWaterAddsUp)
{
    Adjust("Animals_Garden", R"({"_waterNeed": 1})");
    Open("Animals_Garden");
    Wait(6s);
    EXPECT_EQ(CountShowing("sprout") + CountShowing("fx/drop"), 0) << "the hint moves the can without pouring";

    // Half of the water needed brings no sprout, even after a pause. The second half completes it,
    // which shows that the bed keeps what it got.
    HoldAt(OverBed(0), 0.5s);
    Wait(2s);
    EXPECT_EQ(CountShowing("sprout"), 0);
    HoldAt(OverBed(0), 0.5s);
    Wait(1.2s);
    ASSERT_EQ(CountShowing("petals"), 1);
    EXPECT_EQ(Showing("petals").front()->Position().x, Showing("garden/bed").front()->Position().x);
    EXPECT_EQ(Heard(Sound::Place), 1);
}

TEST_F(Garden, AFingerHeldOnABedItselfWatersItToo)
{
    Open("Animals_Garden");
    HoldAt(Showing("garden/bed").front()->Position(), 1.5s);
    EXPECT_GE(CountShowing("sprout"), 1);
}

TEST_F(Garden, TheRewardComesWhenTheLastFlowerHasOpened)
{
    Open("Animals_Garden", true);
    for (int bed = 0; bed < 5; ++bed)
        HoldAt(OverBed(bed), 1.5s);
    // The last bed gets enough water in 0.6 seconds, but the reward must wait until its flower is
    // open.
    HoldAt(OverBed(5), 0.6s);
    EXPECT_FALSE(IsRevealing());
    Wait(0.8s);
    EXPECT_TRUE(IsRevealing());
}

TEST_F(Garden, WithoutBedsItEndsAtOnceAndRevealsNothing)
{
    Adjust("Animals_Garden", R"({"_bedSpots": []})");
    Open("Animals_Garden", true);
    // Open gets the same true as the test above, yet with no flower to open there is no reward
    // sound.
    EXPECT_TRUE(EndsWithin(1.7s));
    EXPECT_EQ(Heard(Sound::Reward), 0);
}

} // namespace
