/*
 * Jumps between five pads on the moon until a box drops and a landing on it brings the reward.
 * Each landing leaves boot prints, and the fixture uses a new print as the sign that a jump is
 * over.
 */
#include "support/MiniGame.h"

namespace {

constexpr Vec2 Pads[] = {{230, 313}, {595, 227}, {960, 324}, {1325, 216}, {1690, 302}};

struct MoonJump : MiniGame {
    void AwaitLanding()
    {
        const int prints = CountShowing("bootPrints");
        // A failed assertion leaves just this helper, so the calling test still goes on.
        ASSERT_TRUE(WaitUntil([&] { return CountShowing("bootPrints") > prints; }, 2s));
    }
    void JumpTo(int pad)
    {
        TapAt(Pads[pad]);
        AwaitLanding();
    }
    float LastPrintX() { return Showing("bootPrints").back()->Position().x; }
};

TEST_F(MoonJump, OnlyTheLastTapDuringAJumpIsCarriedOutAfterIt)
{
    Open("Space_MoonJump");
    // The first tap starts the jump to pad 2. The tap on pad 4 then replaces the one on pad 0,
    // which leaves two jumps in all.
    for (const int pad : {2, 0, 4})
        TapAt(Pads[pad] + Vec2(60, -150));
    AwaitLanding();
    EXPECT_NEAR(LastPrintX(), Pads[2].x, 1);
    AwaitLanding();
    EXPECT_NEAR(LastPrintX(), Pads[4].x, 1);
    Wait(2s);
    EXPECT_EQ(Heard(Sound::Click), 2);
}

TEST_F(MoonJump, VisitingEveryPadDropsTheBoxOnTheFarthestAndLandingThereOpensIt)
{
    Open("Space_MoonJump", true);
    for (const int pad : {0, 2, 4})
        JumpTo(pad);
    EXPECT_EQ(CountShowing("gift"), 0);
    JumpTo(3);
    // Pad 0 is 1325 - 230 = 1095 away from pad 3, farther than any other.
    EXPECT_NEAR(Showing("gift").at(0)->Position().x, Pads[0].x, 1);
    JumpTo(1);
    EXPECT_FALSE(IsRevealing());
    JumpTo(0);
    EXPECT_TRUE(IsRevealing());
}

TEST_F(MoonJump, HopsInPlaceCountButABoxThatIsStillFallingStaysShut)
{
    Adjust("Space_MoonJump", R"({"_jumpTime": [0.2, 0.2]})");
    Open("Space_MoonJump", true);
    for (int hop = 0; hop < 5; ++hop) {
        EXPECT_EQ(CountShowing("gift"), 0);
        JumpTo(1);
    }
    // Pad 4 is the farthest from pad 1, and a jump of 0.2 seconds gets there before the box does.
    // Standing under it isn't enough, so it takes another landing to open it.
    JumpTo(4);
    Wait(1s);
    EXPECT_FALSE(IsRevealing());
    JumpTo(4);
    EXPECT_TRUE(IsRevealing());
}

TEST_F(MoonJump, ASinglePadIsRefused)
{
    Adjust("Space_MoonJump", R"({"_spots": [[0.5, 0.3]]})");
    ExpectLog("_spots");
    EXPECT_ANY_THROW(Open("Space_MoonJump"));
    EXPECT_EQ(CountInLog("_spots"), 1);
}

} // namespace
