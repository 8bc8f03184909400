// The three games that are played with balloon pieces: floating, leaf and catch.
#include "celebrations/CelebrationBalloon.h"
#include "support/MiniGame.h"
#include "ui/widgets/UITapHint.h"

namespace {

// Shared by the games below, whose pieces are the same class. Pieces reads the stage afresh at
// each call, so a test sees launches and pops as soon as they happen.
class BalloonGame : public MiniGame {
protected:
    // Those not yet popped, in drawing order.
    std::vector<CelebrationBalloon*> Pieces() const
    {
        auto pieces = Sight::AllActive<CelebrationBalloon>(StageNode());
        // A popped piece can still be active while it goes away, so it is filtered out by its
        // state.
        std::erase_if(pieces, [](const CelebrationBalloon* piece) { return piece->IsPopped(); });
        return pieces;
    }

    // Pops the lone piece of the first-time hint, and waits for all the others.
    void AnswerHint()
    {
        Wait(6s);
        // The first-time hint holds the other pieces back, so exactly one is expected here.
        ASSERT_EQ(Pieces().size(), 1u);
        Tap(Pieces().front()->GetNode());
        Wait(9s);
    }

    static bool IsOver(const Node& button, Vec2 at)
    {
        const auto corners = button.WorldCorners();
        // Corners 0 and 2 are opposite each other and span the button's rectangle.
        return Rectangle::FromCorners(corners[0], corners[2]).Contains(at);
    }

    void PopAllBut(std::size_t count)
    {
        // Reads the list again for each pop, because popping one piece can release others.
        while (Pieces().size() > count)
            Pieces().front()->Pop();
    }
};

TEST_F(BalloonGame, TheRewardIsInWhicheverPieceIsPoppedLast)
{
    for (const std::string name : {"Animals_Balloons", "Animals_Leaves"}) {
        SCOPED_TRACE(name);
        Open(name, true);
        AnswerHint();
        ASSERT_EQ(Pieces().size(), 9u);
        // With one piece left the reward must stay hidden, even after a wait; only the very last
        // pop may reveal it.
        PopAllBut(1);
        Wait(3s);
        EXPECT_FALSE(IsRevealing());
        PopAllBut(0);
        EXPECT_TRUE(IsRevealing());
        EXPECT_TRUE(EndsWithin(1.7s));
        Relaunch();
    }
}

using Floating = BalloonGame;

TEST_F(Floating, TheSmallBalloonsAreSharedOutAmongTheBigOnes)
{
    Adjust("Animals_Bubbles", R"({"_maxBalloons": 8, "_splitCount": 10})");
    Open("Animals_Bubbles", true);
    AnswerHint();
    std::vector<std::size_t> released;
    // The loop walks the list as it was at the start, so the small balloons released on the way
    // are not popped.
    for (CelebrationBalloon* big : Pieces()) {
        const std::size_t others = Pieces().size() - 1;
        big->Pop();
        // What is there after the pop, less the other pieces that were there before it, is the
        // number released.
        released.push_back(Pieces().size() - others);
    }
    // Eleven small balloons for eight big ones: the shares differ by at most one, and the larger
    // ones come first.
    EXPECT_EQ(released, (std::vector<std::size_t>{2, 2, 2, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(IsRevealing());
}

TEST_F(Floating, TheRewardIsNotLostWhenTheLastBigBalloonHasNoSmallOnesLeft)
{
    Adjust("Animals_Bubbles", R"({"_maxBalloons": 3, "_splitCount": 1})");
    Open("Animals_Bubbles", true);
    AnswerHint();
    // Each big balloon and then its small one, which is the newest piece.
    for (int i = 0; i < 5; ++i)
        Pieces().back()->Pop();
    EXPECT_FALSE(IsRevealing());
    // Five pops leave one piece, which must then be holding the reward.
    ASSERT_EQ(Pieces().size(), 1u);
    PopAllBut(0);
    EXPECT_TRUE(IsRevealing());
}

TEST_F(Floating, NoLadybirdLingersBelowTheEdge)
{
    Adjust("Animals_Ladybirds", R"({"_maxBalloons": 20, "_launchInterval": 0})");
    Open("Animals_Ladybirds");
    Wait(6s);
    // Popped ladybirds are replaced, so all 20 enter again from the edge and must be clear of it 4
    // s later.
    PopAllBut(0);
    Wait(4s);
    ASSERT_EQ(Pieces().size(), 20u);
    for (const CelebrationBalloon* ladybird : Pieces())
        EXPECT_GT(ladybird->Position().y, 110);
}

using Leaf = BalloonGame;

TEST_F(Leaf, AllLeavesCircleTheSameWayEachOnAWiderRing)
{
    Open("Animals_Leaves");
    AnswerHint();
    Wait(5s);
    const auto fromCenter = [](const CelebrationBalloon* leaf) {
        // The rings are 1.6 times as wide as they are high. Dividing x by that turns them into
        // circles, so a single radius can be checked.
        return (leaf->Position() - Vec2(960, 540)) / Vec2(1.6f, 1);
    };
    const auto leaves = Pieces();
    ASSERT_EQ(leaves.size(), 8u);
    float turning = 0;
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const Vec2 before = fromCenter(leaves[i]);
        // The drawing order gives the ring: the first leaf circles at about 130, the next at about
        // 173, and the eighth at 432.
        EXPECT_NEAR(Length(before), 1080 * (0.12f + 0.04f * i), 12);
        Step(5);
        // Adds 1 or -1 for the direction of each leaf. Only eight equal signs reach 8 or -8, and
        // either direction will do.
        turning += Sign(DeltaAngle(Degrees(AngleOf(before)), Degrees(AngleOf(fromCenter(leaves[i])))));
    }
    EXPECT_EQ(std::abs(turning), 8);
}

TEST_F(BalloonGame, HeldUprightThePiecesCircleOnTheScreenAndRestOffTheButtons)
{
    // The screen is turned before the games open, so they are laid out upright from the start.
    Headless().SetSize(270, 480);
    for (const std::string name : {"Animals_Butterflies", "Animals_Leaves", "Animals_Balloons"}) {
        SCOPED_TRACE(name);
        Open(name);
        AnswerHint();
        Wait(4s);
        ASSERT_FALSE(Pieces().empty());
        for (const CelebrationBalloon* piece : Pieces()) {
            const Vec2 at = piece->GetNode().WorldCenter();
            // The centre is in world units, so it is compared with the root's rectangle and not
            // with the stage.
            EXPECT_TRUE(Root().Rect().Contains(at)) << at.x << ", " << at.y;
            // Those that circle may pass under the buttons; those that rest must not rest there.
            if (name == "Animals_Balloons") {
                for (const char* button : {"Back", "PlaySmall"})
                    EXPECT_FALSE(IsOver(Sight::HudButton(button), at)) << button << " " << at.x << ", " << at.y;
            }
        }
        Relaunch();
    }
}

// For the games in which a dragged catcher collects the pieces.
class Catch : public BalloonGame {
protected:
    Node& Catcher() const { return *StageNode().Find("Catcher"); }

    // Presses in the middle and then moves, so the finger need not start on the catcher. The wait
    // lets the catcher arrive. The finger stays down, so a test can go on moving it or must
    // release it.
    void DragTo(Vec2 at, int pointer = 0)
    {
        PressAt({960, 540}, pointer);
        MoveTo(at, pointer);
        Wait(0.8s);
    }
};

TEST_F(Catch, OnlyTheFirstDraggingFingerMovesTheBasketWhichStaysOnTheGround)
{
    Open("Animals_FruitBasket");
    DragTo({1915, 900});
    // The basket stops 190 short of the edge, at 1730, though the finger is at 1915. Its height
    // stays at about 151 while the finger is at 900.
    EXPECT_NEAR(Catcher().Position().x, 1920 - 190, 1);
    EXPECT_NEAR(Catcher().Position().y, 0.14f * 1080, 1);
    // Neither a second finger nor, further down, a tap without a drag may move the basket.
    DragTo({400, 300}, 1);
    ReleaseAt({400, 300}, 1);
    ReleaseAt({1915, 900});
    TapAt({400, 300});
    Wait(0.5s);
    EXPECT_NEAR(Catcher().Position().x, 1920 - 190, 1);
}

TEST_F(Catch, AnUntouchedBasketCatchesNothingAndNoFruitIsLost)
{
    Open("Animals_FruitBasket");
    Wait(4.5s);
    EXPECT_TRUE(Pieces().empty()) << "the first-time hint comes first";
    Wait(40s);
    // After a long wait the eight pieces are all still there, and no pop has been heard.
    EXPECT_EQ(Pieces().size(), 8u);
    EXPECT_EQ(Heard(Sound::Pop), 0);
}

TEST_F(Catch, TheHandStaysOverTheBasketWhenFruitIsLaunchedDuringTheHint)
{
    Open("Animals_FruitBasket", true);
    Wait(15s);
    const auto hands = Sight::AllActive<UITapHint>(StageNode());
    ASSERT_EQ(hands.size(), 1u);
    // A later sibling is drawn on top, so fruit launched during the hint must not leave the hand
    // behind the basket.
    EXPECT_GT(hands.front()->GetNode().SiblingIndex(), Catcher().SiblingIndex());
}

TEST_F(Catch, TheRewardPieceCannotBeCaughtWhileAnotherIsLeft)
{
    // One plain piece at most, and the one with the reward comes in addition.
    Adjust("Animals_Snowballs", R"({"_maxPieces": 1, "_grabPoint": [0.08, 0.12]})");
    Open("Animals_Snowballs", true);
    ASSERT_TRUE(WaitUntil([&] { return Pieces().size() == 1; }));
    CelebrationBalloon* plain = Pieces().front();
    Wait(7s);
    // The order of the two pieces is not fixed, so the one with the reward is whichever is not the
    // first seen.
    CelebrationBalloon* withReward = Pieces().front() == plain ? Pieces().back() : Pieces().front();
    DragTo(withReward->Position());
    // The catcher is on the reward piece, yet both are left, because the plain one has not been
    // caught.
    EXPECT_EQ(Pieces().size(), 2u);

    // The finger is still down from DragTo, so MoveTo is enough. The plain piece goes first, which
    // frees the other to be caught.
    for (const CelebrationBalloon* piece : {plain, withReward}) {
        EXPECT_FALSE(IsRevealing());
        MoveTo(piece->Position());
        Wait(0.5s);
        EXPECT_TRUE(piece->IsPopped());
    }
    EXPECT_TRUE(IsRevealing());
}

TEST_F(Catch, HeldUprightEachGamePlaysLargeWithItsCatcherAndRestingPiecesOnTheScreen)
{
    Headless().SetSize(270, 585);
    const auto onScreen = [](const Node& node) {
        // Turns a node's corners into world units, so the stage, the catcher and the screen can be
        // compared.
        const auto corners = node.WorldCorners();
        return Rectangle::FromCorners(corners[0], corners[2]);
    };
    for (const std::string name : {"Animals_FruitBasket", "Animals_ButterflyNet", "Animals_CrabScoop",
                                   "Animals_FireflyJar", "Animals_Snowballs"}) {
        SCOPED_TRACE(name);
        Open(name);
        const Rectangle screen = onScreen(Sight::Gui());
        EXPECT_GT(onScreen(StageNode()).height, 0.45f * screen.height);
        // Dragged to either end of the stage, the catcher stops where the screen does.
        for (const float x : {5.f, 1915.f}) {
            DragTo({x, 540});
            const Rectangle catcher = onScreen(Catcher());
            EXPECT_GE(catcher.x, screen.x - 0.5f) << x;
            EXPECT_LE(catcher.Right(), screen.Right() + 0.5f) << x;
            // Staying on the screen is not enough: the catcher must also get within a tenth of the
            // screen's width of one side.
            EXPECT_LT(std::min(catcher.x - screen.x, screen.Right() - catcher.Right()), 0.1f * screen.width) << x;
            ReleaseAt({x, 540});
        }
        Wait(12s);
        int resting = 0;
        for (const CelebrationBalloon* piece : Pieces())
            if (piece->IsHovering()) {
                ++resting;
                const Vec2 at = piece->GetNode().WorldCenter();
                EXPECT_TRUE(screen.Contains(at)) << at.x << ", " << at.y;
            }
        // Makes sure that the loop above had resting pieces to check.
        EXPECT_GT(resting, 2);
        Relaunch();
    }
}

TEST_F(Catch, TheNetHangsFromAboveTheScreenAndGoesBackUp)
{
    Open("Animals_CrabScoop");
    DragTo({600, 10});
    const Node& rope = *StageNode().Find("Rope");
    // The finger is at 10, but the net goes no lower than 180.
    EXPECT_NEAR(Catcher().Position().y, 180, 1);
    // The rope's top is at 1100, just above the stage's 1080, so its end stays out of sight even
    // with the net right down.
    EXPECT_NEAR(rope.Position().y + rope.Size().y, 1100, 1);
    // The rope is drawn directly behind the net, with nothing in between.
    EXPECT_EQ(rope.SiblingIndex() + 1, Catcher().SiblingIndex());
    ReleaseAt({600, 10});
    Wait(1s);
    // Once released, the net returns to its resting height of 756.
    EXPECT_NEAR(Catcher().Position().y, 0.7f * 1080, 1);
}

} // namespace
