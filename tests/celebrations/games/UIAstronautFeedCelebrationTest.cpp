/*
 * Plays the feeding game by dragging tubes onto the astronaut. Feed makes one such drag and
 * returns the tube's last position, which the first test compares with the mouth of the picture
 * shown. The second test interrupts a drag with another finger and expects the tube back at its
 * edge, uneaten.
 */
#include "support/MiniGame.h"

namespace {

constexpr Vec2 Astronaut{1498, 475};

struct AstronautFeed : MiniGame {
    // Drags the first tube onto the astronaut, and tells where it was last seen.
    Vec2 Feed()
    {
        const Ref<Node> tube = Showing("space/tube").at(0);
        const int tubes = CountShowing("space/tube");
        PressAt(tube->Position());
        MoveTo(Astronaut);
        Vec2 last;
        // The position is read before each step, so it is at most one frame old when the tube
        // vanishes. After 60 frames the loop gives up, and the caller's count of pops fails.
        for (int frame = 0; frame < 60 && CountShowing("space/tube") == tubes; ++frame) {
            last = tube->Position();
            Step();
        }
        ReleaseAt(Astronaut);
        return last;
    }
};

TEST_F(AstronautFeed, EachTubeEndsInTheMouthOfThePictureShownAndTheLastBringsTheReward)
{
    Adjust("Space_AstronautFeed", R"({"_mouthOffsets": [[0, 0], [0.1, 0.4], [0, 0]], "_secretSprites": [
        {"Field": "_backgroundSprite", "ItemKey": "station", "IsScene": true},
        {"Field": "_astronautSprites", "Index": 0, "ItemKey": "nobody"},
        {"Field": "_astronautSprites", "Index": 1, "ItemKey": "space-cat"}], "_astronautSprites": [null, null]})");
    Open("Space_AstronautFeed", true);
    for (int bites = 1; bites <= 5; ++bites) {
        EXPECT_FALSE(IsRevealing());
        // Offset 1 goes with picture 1, so the mouth is expected at (1498 + 64, 475 + 256) =
        // (1562, 731).
        EXPECT_LT(Distance(Feed(), Astronaut + 640.f * Vec2(0.1f, 0.4f)), 45);
        EXPECT_EQ(Heard(Sound::Pop), bites);
    }
    EXPECT_TRUE(IsRevealing());
}

TEST_F(AstronautFeed, ATubeLetGoOutsideItsAreaReturnsToTheEdgeEvenWhenASecondFingerTakesOver)
{
    Open("Space_AstronautFeed");
    const Ref<Node> tube = Showing("space/tube").at(0);
    PressAt(tube->Position());
    MoveTo({900, 20});
    Wait(0.5s);
    EXPECT_LT(tube->Position().y, 25);

    PressAt({1800, 1000}, 1);
    MoveTo(Astronaut);
    Wait(1s);
    EXPECT_NEAR(tube->Position().x, 900, 37);
    EXPECT_NEAR(tube->Position().y, 0.22f * 1080, 31);
    EXPECT_EQ(Heard(Sound::Pop), 0);
}

} // namespace
