/*
 * Wakes a genie by tapping or rubbing his lamp, counting puffs of smoke and clicks. The
 * constructor reads the lamp's place from the opened stage, so the tests aim relative to it.
 */
#include "support/MiniGame.h"

namespace {

struct GenieLamp : MiniGame {
    GenieLamp()
    {
        Open("Fairy_GenieLamp", true);
        Lamp = StageNode().Find("HintAnchor")->Position();
    }

    Vec2 Lamp;
};

TEST_F(GenieLamp, FiveTapsSmokeMoreAndMoreAndWakeTheGenie)
{
    TapAt(Lamp + Vec2(300, 0));
    EXPECT_EQ(CountShowing("fx/puff"), 0);
    // Running totals: the taps add 2, 3, 4 and 5 puffs, and the earlier ones must still be showing
    // when the next are counted.
    for (const int puffs : {2, 2 + 3, 5 + 4, 9 + 5}) {
        TapAt(Lamp);
        EXPECT_EQ(CountShowing("fx/puff"), puffs);
    }
    EXPECT_EQ(CountShowing("genie"), 0);

    TapAt(Lamp);
    TapAt(Lamp);
    // The fifth tap wakes the genie, and the sixth no longer counts.
    EXPECT_EQ(Heard(Sound::Click), 5);
    Wait(0.5s);
    EXPECT_EQ(CountShowing("genie"), 1);
    EXPECT_EQ(CountShowing("magic-lamp"), 0);
    EXPECT_FALSE(IsRevealing());
    Wait(0.3s);
    EXPECT_TRUE(IsRevealing());
}

TEST_F(GenieLamp, OnlyStrokesThatEndOnTheLampAddUpToRubs)
{
    PressAt(Lamp + Vec2(800, 0));
    // This stroke of 500 ends off the lamp and is lost. The next 200 and 100 make the first rub,
    // and 150 out and back make the second.
    MoveTo(Lamp + Vec2(300, 0));
    MoveTo(Lamp + Vec2(100, 0));
    EXPECT_EQ(Heard(Sound::Click), 0);
    MoveTo(Lamp);
    EXPECT_EQ(Heard(Sound::Click), 1);
    MoveTo(Lamp - Vec2(150, 0));
    MoveTo(Lamp);
    EXPECT_EQ(Heard(Sound::Click), 2);
}

} // namespace
