/*
 * Plays the farm puzzle with simulated fingers and checks where pieces end up, which sounds play
 * and what is drawn. The Puzzle fixture opens the scene before a test's body runs, and its helpers
 * look pieces, cells and the hint up at each call. A test then acts through Press, Move, Release
 * or Drag, lets time pass with Wait or Step, and reads the result. The outline test on GameFrames
 * opens its scene itself, because it has to relaunch the game first.
 */
#include "core/progress/ProgressService.h"
#include "engine/base/Lists.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Gpu.h"
#include "game/BankItem.h"
#include "support/Play.h"
#include "ui/widgets/UITapHint.h"

namespace {

using Sound = SoundService::Sound;
using Kind = PlatformEvent::Kind;

class Puzzle : public Play {
protected:
    Puzzle() : Scene(OpenScene("farm")) {}

    BankItem& Piece(int index) const { return PieceOf(Scene, index); }
    SceneItemCell& Cell(int index) const { return CellOf(Scene, index); }
    Vec2 Nowhere() const { return Root().Rect().PointAt({0.95f, 0.97f}); }
    static Ref<UITapHint> Hand() { return Sight::FirstActive<UITapHint>(); }

    // Leaves the finger down, so the test must end the drag itself, with Release for the same
    // finger or an interruption.
    void Carry(int piece, Vec2 to, int finger = 0)
    {
        Press(Piece(piece).VisualCenter(), finger);
        Move(to, finger);
    }

    Ref<Texture> Outline(int cell) const { return Sight::FirstActive<RawImage>(Cell(cell).GetNode())->MainTexture(); }

    // Bound once at construction, so it does not follow a later Relaunch or OpenScene.
    PuzzleScene& Scene;
};

TEST_F(Puzzle, APieceDroppedOnAnotherCellGlidesBackToTheBank)
{
    const Vec2 place = Piece(0).VisualCenter();
    Drag(Piece(0), Cell(1));
    EXPECT_EQ(LastSound(), Sound::Miss);
    EXPECT_FALSE(Cell(0).IsFilled() || Cell(1).IsFilled());
    Wait(0.1s);
    // Near the midpoint after 0.1 s and home after 0.25 s: the first check tells a glide from a
    // jump straight back.
    EXPECT_LT(Distance(Piece(0).VisualCenter(), (place + Cell(1).VisualCenter()) / 2.f), 5);
    Wait(0.15s);
    EXPECT_LT(Distance(Piece(0).VisualCenter(), place), 0.01f);
}

TEST_F(Puzzle, APieceSnapsWithinHalfAnItemOfItsCellAndLiesWhereTheOutlineWas)
{
    const Vec2 outline = Cell(0).VisualCenter();
    // The two drops bracket the limit. With an item size of 200 the reach is 100, so a drop 102
    // away misses and one 98 away fits.
    const float reach = Scene.StandardItemSize() / 2;
    Drag(Piece(0).VisualCenter(), outline + Vec2(0, reach + 2));
    EXPECT_FALSE(Cell(0).IsFilled());
    // The missed piece has to be back in the bank before its centre can serve as the start of the
    // next drag.
    Wait(0.3s);
    Drag(Piece(0).VisualCenter(), outline + Vec2(0, reach - 2));
    EXPECT_TRUE(Cell(0).IsFilled());
    EXPECT_EQ(LastSound(), Sound::Place);
    Wait(0.4s);
    EXPECT_LT(Distance(Cell(0).VisualCenter(), outline), 0.01f);
}

TEST_F(Puzzle, HoldingAPieceOverItsCellPlacesItUnlessItStrays)
{
    Carry(0, Cell(0).VisualCenter());
    Wait(0.3s);
    Move(Nowhere());
    Move(Cell(0).VisualCenter());
    // Straying restarts the count: the two stays add up to 0.6 s, yet the cell is still empty.
    // Only 0.12 s more, 0.42 s into the second stay, fills it.
    Wait(0.3s);
    EXPECT_FALSE(Cell(0).IsFilled());
    Wait(0.12s);
    EXPECT_TRUE(Cell(0).IsFilled());
    // The piece has already left the finger, so letting go far from the cell must not count as a
    // miss.
    Release(Nowhere());
    EXPECT_EQ(CountOfSound(Sound::Miss), 0);
}

TEST_F(Puzzle, TwoFingersCarryTwoPiecesAndAThirdCannotStealOne)
{
    Carry(0, {900, 1000}, 0);
    Carry(1, {1500, 1000}, 1);
    // The third finger presses where finger 0 already holds the piece. Neither its move nor its
    // release may shift that piece or end the drag.
    Carry(0, Nowhere(), 2);
    Release(Nowhere(), 2);
    EXPECT_LT(Distance(Piece(0).VisualCenter(), {900, 1000}), 0.01f);
    EXPECT_TRUE(Piece(0).IsDragging());

    // Finger, piece and cell share one number here, so each finger brings its piece to the
    // matching cell. They lift in the opposite order to show that one release leaves the other
    // drag alone.
    for (const int finger : {0, 1})
        Move(Cell(finger).VisualCenter(), finger);
    for (const int finger : {1, 0})
        Release(Cell(finger).VisualCenter(), finger);
    EXPECT_TRUE(Cell(0).IsFilled() && Cell(1).IsFilled());
}

TEST_F(Puzzle, ACarriedPieceIsDrawnAboveOneThatReturns)
{
    const Vec2 placeOfOther = Piece(1).VisualCenter();
    Carry(0, placeOfOther, 0);
    EXPECT_TRUE(HitTest::TopmostAt(placeOfOther)->IsUnder(Piece(0).GetNode()));
    // Piece 0 must get out of the way first, or the next press would land on it instead of piece
    // 1.
    Move(Nowhere(), 0);
    Carry(1, {900, 1000}, 1);
    Release({900, 1000}, 1);
    Move(placeOfOther, 0);
    Wait(0.3s);
    // Piece 1 was picked up later and is back in this spot, but the piece still held has to stay
    // on top.
    EXPECT_TRUE(HitTest::TopmostAt(placeOfOther)->IsUnder(Piece(0).GetNode()));
}

TEST_F(Puzzle, AnInterruptedDragEndsInTheBank)
{
    const Vec2 place = Piece(0).VisualCenter();
    const std::vector<Kind> interruptions[] = {
        {Kind::Paused, Kind::Resumed}, {Kind::FocusLost, Kind::FocusGained}, {Kind::PointerLost}};
    int misses = 0;
    for (const std::vector<Kind>& events : interruptions) {
        Carry(0, Nowhere());
        for (const Kind event : events)
            Send({event});
        Wait(0.5s);
        EXPECT_LT(Distance(Piece(0).VisualCenter(), place), 0.01f);
        // The drag is over by now, so this late release must do nothing, even over the piece's own
        // cell. The count of misses grows by one per interruption: 1, 2, 3.
        Release(Cell(0).VisualCenter());
        EXPECT_EQ(CountOfSound(Sound::Miss), ++misses);
    }
    Player.WinScene();
}

TEST_F(Puzzle, ResizingInMidDragLeavesThePiecesAPlaceInTheNewBank)
{
    Carry(0, Nowhere());
    // A size of zero and a one-pixel width come before a usable one, with frames run at each, so
    // the layout has to recover from degenerate sizes in mid-drag.
    for (const Vec2& size : {Vec2(0), Vec2(1, 300), Vec2(300, 400)}) {
        Headless().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Step(2);
    }
    Release(Vec2(5));
    Wait(0.3s);
    const auto bank = Scene.GetNode().Find("Tray")->WorldCorners();
    EXPECT_GT(bank[2].x, 0.9f * Root().Size().x);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Rectangle::FromCorners(bank[0], bank[2]).Contains(Piece(i).VisualCenter())) << i;
        EXPECT_TRUE(Outline(i)) << i;
    }
    Player.WinScene();
}

// The game never waits for the smaller levels of a picture, and an outline is baked only from a picture that has
// them, so it comes a frame or two late, once the decoding threads have made them.
using GameFrames = Play;

TEST_F(GameFrames, EveryOutlineIsBakedThoughTheMainThreadNeverWaitsForAPicture)
{
    PlayAsTheGame();
    Relaunch();
    Screenshot();
    // Read after the first drawn screen, so that only picture work done from here on can change
    // the count.
    const std::int64_t work = Gpu::PictureWorkCount();
    Staging::UnlockEverything();
    PuzzleScene& farm = Staging::FindScene("farm");
    Game().StartCategoryLoop(Game().GetSceneCategory(farm), farm);

    // Every frame is drawn, as the game draws them. Until its outline is baked, a cell shows nothing, rather than the
    // picture that it waits for.
    int picturesShown = 0;
    const auto outlined = [&] {
        Screenshot();
        const Ref<PuzzleScene> scene = Sight::Scene();
        // The check for an empty list matters: a condition on all of no cells would hold at once
        // and end the wait before the scene has any.
        return scene && !scene->Cells().empty() && AllOf(scene->Cells(), [&](const Ref<SceneItemCell>& cell) {
                   picturesShown += !!Sight::FirstActive<Image>(cell->GetNode());
                   const Ref<RawImage> outline = Sight::FirstActive<RawImage>(cell->GetNode());
                   return outline && outline->MainTexture();
               });
    };
    ASSERT_TRUE(WaitUntil(outlined, 20s));
    EXPECT_EQ(picturesShown, 0);
    EXPECT_EQ(Gpu::PictureWorkCount(), work);

    // Baked again at the same size, now that every level is there, it is the same.
    const auto outline = [&] {
        // Looked up again on each call, because baking anew replaces the texture. The cast to a
        // reference throws if the outline is not a RenderTexture.
        return &dynamic_cast<RenderTexture&>(
            *Sight::FirstActive<RawImage>(CellOf(*Sight::Scene(), 0).GetNode())->MainTexture());
    };
    const Pixels first = outline()->ReadPixels();
    // Going straight to the same size would change nothing. The detour through 512 x 288 forces a
    // new outline, and the return forces another at the first size.
    Headless().SetSize(512, 288);
    Step(2);
    Headless().SetSize(480, 270);
    Step(2);
    EXPECT_TRUE(outline()->ReadPixels().Data == first.Data) << "baked before its picture had its levels";
}

TEST_F(Puzzle, AnOutlineIsBakedAnewOnlyWhenItWouldBeStretchedNoticeably)
{
    const Ref<Texture> first = Outline(0);
    // Against 480 x 270, this is about 3.3% larger and keeps the texture, while 512 x 288 is about
    // 6.7% larger and gets a new one.
    Headless().SetSize(496, 279);
    Step(2);
    EXPECT_EQ(Outline(0), first);
    Headless().SetSize(512, 288);
    Step(2);
    EXPECT_NE(Outline(0), first);
}

TEST_F(Puzzle, TheHandShowsTheFirstDragUntilAPieceHasEverBeenPlaced)
{
    ASSERT_TRUE(WaitUntil([] { return !!Hand(); }));
    Carry(0, Nowhere());
    EXPECT_FALSE(Hand());
    Release(Nowhere());
    Wait(0.3s);
    EXPECT_EQ(Hand()->GetNode().SiblingIndex(), Scene.GetNode().ChildCount() - 1);

    // The hand's positions at two moments serve as the start and end of a real drag, which proves
    // that the movement it shows does place a piece.
    const Vec2 from = Hand()->GetNode().WorldPosition();
    Wait(1.9s);
    Drag(from, Hand()->GetNode().WorldPosition());
    EXPECT_EQ(LastSound(), Sound::Place);
    EXPECT_FALSE(Hand());

    Relaunch();
    OpenScene("meadow");
    // Waits the full 3 s to prove an absence: the earlier placing must be remembered across the
    // relaunch and in another scene.
    EXPECT_FALSE(WaitUntil([] { return !!Hand(); }, 3s));
}

TEST_F(Puzzle, TheLastPieceBringsTheWaveTheSoundAndTheConfetti)
{
    Player.WinScene();
    EXPECT_EQ(CountOfSound(Sound::Win), 1);
    // Win has been counted, yet Place is the last sound, so the win sound comes before that of the
    // final placing.
    EXPECT_EQ(LastSound(), Sound::Place);
    EXPECT_TRUE(ProgressService::IsSceneCollected("farm"));
    Wait(0.2s);
    // The wave travels: at 0.2 s the first cell is swollen while the fifth has not begun. At 1.25
    // s the fifth is back to its size and the button has appeared.
    EXPECT_NEAR(Cell(0).GetNode().Scale().x, 1.22f, 0.01f);
    EXPECT_EQ(Cell(4).GetNode().Scale().x, 1);
    EXPECT_GT(Sight::AllActive<Image>(*Sight::Gui().Find("WinBurst")).size(), 50u);
    EXPECT_FALSE(Sight::HudButton("PlaySmall").IsActive());
    Wait(1.05s);
    EXPECT_NEAR(Cell(4).GetNode().Scale().x, 1, 1e-5f);
    EXPECT_TRUE(Sight::HudButton("PlaySmall").IsActive());
}

} // namespace
