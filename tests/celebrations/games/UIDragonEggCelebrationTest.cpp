/*
 * Taps dragon eggs until they hatch, then follows the yawns up to the reward. Hatch makes the four
 * taps that an egg needs: three for the cracks and one to break it.
 */
#include "support/MiniGame.h"

namespace {

struct DragonEgg : MiniGame {
    void Hatch(Vec2 egg)
    {
        for (int i = 0; i < 4; ++i)
            TapAt(egg);
    }
};

TEST_F(DragonEgg, EachTapShowsTheNextCrackAndOneMoreHatches)
{
    Open("Fairy_DragonEgg");
    const Vec2 egg = Showing("fairy/egg").front()->Position();
    // A tap 190 above the centre misses the egg, so the cracks counted below start from zero.
    TapAt(egg + Vec2(0, 190));
    EXPECT_EQ(CountShowing("crack"), 0);

    for (const char* crack : {"small-crack", "wider-crack", "widest-crack"}) {
        TapAt(egg);
        EXPECT_EQ(CountShowing(crack), 1) << crack;
    }
    EXPECT_EQ(CountShowing("hatchling"), 0);
    TapAt(egg);
    EXPECT_EQ(CountShowing("hatchling"), 1);
    EXPECT_EQ(CountShowing("crack"), 0);
    EXPECT_EQ(CountShowing("fairy/egg"), 2);
}

TEST_F(DragonEgg, TheRewardWaitsForTheYawnOfWhicheverHatchedLast)
{
    Open("Fairy_DragonEgg", true);
    const auto eggs = Showing("fairy/egg");
    Hatch(eggs[2]->Position());
    Hatch(eggs[1]->Position());
    Wait(0.4s);
    Hatch(eggs[0]->Position());

    Wait(0.6s);
    // The first two hatchlings have had about a second and blown their rings, while the last has
    // had 0.6. Its yawn brings the reward between 0.6 and 0.8 seconds after hatching.
    EXPECT_EQ(CountShowing("smoke-ring"), 2);
    EXPECT_FALSE(IsRevealing());
    Wait(0.2s);
    EXPECT_TRUE(IsRevealing());
}

TEST_F(DragonEgg, WithoutHatchlingPicturesThePlainDragonHatchesInItsEggsColour)
{
    // With the secret sprites emptied, the background and the dragon must be named directly.
    Adjust("Fairy_DragonEgg", R"({"_secretSprites": [], "_hatchlingSprites": [],
                                  "_backgroundSprite": "fairy/cloud", "_dragonSprite": "fairy/frog"})");
    Open("Fairy_DragonEgg");
    const Node& egg = *Showing("fairy/egg").back();
    // Copied before the taps, because the egg is replaced when it hatches.
    const Color color = egg.Get<Image>().GetColor();
    Hatch(egg.Position());
    EXPECT_EQ(Showing("fairy/frog").at(0)->Get<Image>().GetColor(), color);
}

} // namespace
