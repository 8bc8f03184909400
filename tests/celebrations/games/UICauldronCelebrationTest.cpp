/*
 * Brings two ingredients to a cauldron by tapping or dragging them, and watches the brew's colour,
 * the sounds and the reward. The constructor fixes the layout before opening the game, so the
 * positions below hold in each test.
 */
#include "support/MiniGame.h"

namespace {

// The potion and the toadstool wait on either side of a mouth at (960, 485).
struct Cauldron : MiniGame {
    // The spots are shares of a 1920 by 1080 stage: 0.25 of each gives (480, 270).
    static constexpr Vec2 Left{480, 270};
    static constexpr Vec2 Right{1440, 270};
    static constexpr Vec2 Mouth{960, 485};

    Cauldron()
    {
        Adjust("Fairy_Cauldron", R"({"_cauldronAt": [0.5, 0.3], "_spots": [[0.25, 0.25], [0.75, 0.25]],
                                     "_brewColors": ["#ff0000", "#0000ff"]})");
        Open("Fairy_Cauldron", true);
    }

    void Carry(Vec2 from, Vec2 to) { Drag(ToWorld(from), ToWorld(to)); }
    Color Brew() { return Showing("fairy/brew").at(0)->Get<Image>().GetColor(); }
};

TEST_F(Cauldron, TappedIngredientsTurnTheBrewThroughItsColoursAndTheLastBringsTheReward)
{
    TapAt(Left + Vec2(0, 200));
    EXPECT_EQ(Heard(Sound::Click), 0);

    TapAt(Left + Vec2(0, 140));
    Wait(1s);
    // The first ingredient brings the second colour, blue, and the next wraps round to the first,
    // red.
    EXPECT_EQ(Brew(), (Color{0, 0, 1, 1}));
    EXPECT_FALSE(IsRevealing());

    TapAt(Right);
    Wait(1s);
    EXPECT_EQ(Brew(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(IsRevealing());
}

TEST_F(Cauldron, ADropTooFarFromTheMouthGlidesHomeAndANearOneGoesIn)
{
    Carry(Left, Mouth + Vec2(0, 270));
    Wait(1s);
    EXPECT_EQ(Heard(Sound::Place), 0);

    // Starting from Left again also proves that the failed drop went home. The limit lies between
    // 250 and 270 from the mouth.
    Carry(Left, Mouth + Vec2(0, 250));
    Wait(1s);
    EXPECT_EQ(Heard(Sound::Place), 1);
}

TEST_F(Cauldron, ASecondFingerSendsTheHeldIngredientHome)
{
    PressAt(Left);
    MoveTo(Mouth);
    PressAt({960, 1000}, 1);
    ReleaseAt({960, 1000}, 1);
    // The first finger lets go right over the mouth, but the second press has already taken the
    // ingredient from it.
    ReleaseAt(Mouth);
    Wait(1s);
    EXPECT_EQ(Heard(Sound::Place), 0);

    TapAt(Left);
    Wait(1s);
    EXPECT_EQ(Heard(Sound::Place), 1);
}

} // namespace
