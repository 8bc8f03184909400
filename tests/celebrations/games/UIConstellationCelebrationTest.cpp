/*
 * Lights the stars of a figure by taps and checks the lines between them, then the picture and the
 * fade at the end. A tap counts for the nearest star that is still dark, so repeated taps at one
 * place can finish the figure.
 */
#include "support/MiniGame.h"
#include "ui/widgets/UITapHint.h"

namespace {

// Only the second figure has a picture. Its stars lie at (460, 40), (1460, 40) and (960, 640).
struct Constellation : MiniGame {
    Constellation()
    {
        // The box is 0.925926 * 1080 = 1000 wide and centred, so it starts at (460, 40), and the
        // point [0.5, 0.6] lands on (960, 640). The links [0, 3] and [-1, 2] name stars that don't
        // exist.
        Adjust("Space_Constellation", R"({"_boxCenter": [0.5, 0.5], "_boxSize": 0.925926,
            "_figures": [{"Points": [[0.5, 0.5]]},
                         {"Points": [[0, 0], [1, 0], [0.5, 0.6]], "Links": [[0, 1], [2, 1], [0, 3], [-1, 2]]}],
            "_figurePictures": [null, null], "_secretSprites": [
                {"Field": "_backgroundSprite", "ItemKey": "moon", "IsScene": true},
                {"Field": "_figurePictures", "Index": 0, "ItemKey": "nobody"},
                {"Field": "_figurePictures", "Index": 1, "ItemKey": "comet"}]})");
        Open("Space_Constellation");
        Wait(0.6s);
    }

    std::vector<Node*> Lines() { return Sight::AllNamed("Line", StageNode()); }
    Vec2 Hand() { return Sight::FirstActive<UITapHint>(StageNode())->GetNode().WorldPosition(); }
};

TEST_F(Constellation, TapsLightTheNearestDarkStarAndLinesGrowBackFromIt)
{
    EXPECT_LT(Distance(Hand(), ToWorld({960, 640})), 1);
    TapAt({600, 100});
    EXPECT_TRUE(Lines().empty());
    TapAt({1900, 100});
    Wait(0.4s);
    ASSERT_EQ(Lines().size(), 1u);
    // The line starts at the newly lit star and runs 1000 to the left, back to the one lit before,
    // hence the turn of 180 degrees.
    EXPECT_LT(Distance(Lines()[0]->Position(), {1460, 40}), 1);
    EXPECT_NEAR(Lines()[0]->Size().x, 1000, 1);
    EXPECT_NEAR(std::abs(Lines()[0]->Rotation()), 180, 0.1f);

    TapAt({1900, 100});
    TapAt({1900, 100});
    // The first repeat lights the third star, as the nearer one is already lit. The last tap finds
    // none dark and makes no sound.
    EXPECT_EQ(Heard(Sound::Pop), 3);
    EXPECT_EQ(Lines().size(), 2u) << "links to stars that the figure lacks are skipped";
}

TEST_F(Constellation, ThePictureAppearsBehindTheStarsAndFadesWithTheSkyWhenThereIsNoReward)
{
    for (int star = 0; star < 3; ++star)
        TapAt({960, 540});
    Wait(1.4s);
    const Ref<Node> picture = Showing("comet").at(0);
    EXPECT_LT(picture->SiblingIndex(), Lines().at(0)->SiblingIndex());
    EXPECT_FLOAT_EQ(picture->Get<Image>().GetColor().a, 1);

    Wait(2.4s);
    EXPECT_EQ(CountShowing("comet") + CountShowing("space/litStar"), 0);
    EXPECT_TRUE(EndsWithin(0.4s));
}

} // namespace
