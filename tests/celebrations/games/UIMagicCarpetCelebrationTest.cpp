/*
 * Steers a flying carpet with the finger to gather lanterns, checking first its limits and then
 * when it may gather.
 */
#include "support/MiniGame.h"

namespace {

using MagicCarpet = MiniGame;

TEST_F(MagicCarpet, StaysInItsAreaWhereverTheFingerGoes)
{
    Adjust("Fairy_MagicCarpet", R"({"_flyArea": [0.1, 0.25, 0.4, 0.5]})");
    Open("Fairy_MagicCarpet");
    HoldAt({1900, 10}, 3s);
    const Vec2 carpet = StageNode().Find("Carpet")->Position();
    // The area starts at 0.1 across and is 0.4 wide, so its right edge is 0.5 * 1920 = 960. Its
    // lower edge is 0.25 * 1080 = 270.
    EXPECT_NEAR(carpet.x, 960, 1);
    EXPECT_NEAR(carpet.y, 270, 11);
}

TEST_F(MagicCarpet, GathersOnlyUnderAFingerAndOnlyLanternsThatHaveFullyAppeared)
{
    // This carpet is so wide that it reaches every lantern from where it is.
    Adjust("Fairy_MagicCarpet", R"({"_carpetSize": 5000})");
    Open("Fairy_MagicCarpet", true);
    Wait(1s);
    EXPECT_EQ(Heard(Sound::Pop), 0);

    PressAt({960, 540});
    Wait(0.3s);
    // Three lanterns are ready at the press, and the next three must finish appearing before they
    // can be gathered.
    EXPECT_EQ(Heard(Sound::Pop), 3);
    Wait(0.2s);
    EXPECT_EQ(Heard(Sound::Pop), 6);
    EXPECT_FALSE(IsRevealing());
    Wait(0.3s);
    EXPECT_TRUE(IsRevealing());
    Wait(0.6s);
    EXPECT_EQ(CountShowing("sky-lantern"), 0);
}

} // namespace
