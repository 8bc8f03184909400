/*
 * Catches frogs on their pads until a prince appears and is caught too. He shows the same picture
 * as the frogs, so CatchNextFrog serves for both.
 */
#include "support/MiniGame.h"

namespace {

struct FrogPrince : MiniGame {
    void CatchNextFrog()
    {
        WaitFor("a frog", [this] { return CountShowing("fairy/frog") > 0; });
        Tap(*Showing("fairy/frog").front());
    }
};

TEST_F(FrogPrince, FrogsSitStillUntilTheChildHasLearntToCatchThem)
{
    Open("Fairy_FrogPrince");
    Wait(10s);
    EXPECT_EQ(Heard(Sound::Click), 2); // two splashes out, and none back

    CatchNextFrog();
    Wait(0.5s);
    EXPECT_GT(Heard(Sound::Click), 3);
}

TEST_F(FrogPrince, ThePrinceFollowsFourCatchesAndComesAgainWhenMissed)
{
    Adjust("Fairy_FrogPrince", R"({"_maxFrogs": 1})");
    Open("Fairy_FrogPrince", true);
    Wait(2s);
    for (int i = 0; i < 4; ++i)
        CatchNextFrog();
    EXPECT_EQ(Heard(Sound::Pop), 4);
    EXPECT_FALSE(IsRevealing());

    WaitFor("the prince", [this] { return CountShowing("fairy/frog") == 1; });
    // With one splash for each arrival, four frogs and the prince make five, so the sixth is his
    // dive. The catch below then waits until he is back.
    WaitFor("his dive", [this] { return Heard(Sound::Click) >= 6; });
    CatchNextFrog();
    EXPECT_TRUE(IsRevealing());
}

TEST_F(FrogPrince, NoFrogLandsOnAPadWhereAHeroStillDances)
{
    // With a single pad and hardly any delay, only the dancing hero can keep the next frog away.
    // The pad is free again between 1.5 and 1.9 seconds after the catch.
    Adjust("Fairy_FrogPrince", R"({"_spots": [[0, 0]], "_spawnDelay": 0.1})");
    Open("Fairy_FrogPrince");
    CatchNextFrog();
    Wait(1.5s);
    EXPECT_EQ(CountShowing("fairy/frog"), 0);
    Wait(0.4s);
    EXPECT_EQ(CountShowing("fairy/frog"), 1);
}

} // namespace
