/*
 * Runs single CelebrationBalloon pieces on a plain stage of 1920 x 1080 and checks where they go
 * and when they end. Launch takes a piece from the pool with the given settings and counts its
 * escapes, and Track then records the box that its position stays in. The expected numbers follow
 * from the stage size and the default sway and bob.
 */
#include "celebrations/CelebrationBalloon.h"

#include "core/pools/PoolService.h"
#include "engine/canvas/CanvasGroup.h"
#include "support/EngineTest.h"

namespace {

constexpr float Width = 1920;
constexpr float Height = 1080;
// Given as the height in launches where the piece is not to stop and hover.
constexpr float PassesThrough = -1;

// Pieces of 200 x 200 with the default settings, on a bare stage.
class Balloon : public EngineTest {
protected:
    Balloon()
    {
        Stage.SetSize({Width, Height});
        Stage.SetPosition({});
    }

    // The spot is in shares of the stage, so {0.25, 0.5} means 480, 540. The fields are JSON
    // members without their braces, and an empty string keeps the defaults.
    CelebrationBalloon& Launch(const std::string& fields, Vec2 spot, float speed = 1)
    {
        const std::string json =
            R"({"name": "Piece", "size": 200, "components": {"Image": {}, "CelebrationBalloon": {)";
        // The settings differ between launches, so each one parses a template under a new name.
        const Template& source = Template::Parse("Piece" + std::to_string(++_templates), json + fields + "}}}");
        auto& piece = PoolService::Get<CelebrationBalloon>(source, Stage);
        piece.ResetState();
        piece.Init(nullptr, spot.x, speed, spot.y);
        piece.Escaped.Subscribe(Stage, [this] { ++Escapes; });
        return piece;
    }

    // Around everywhere that the piece goes in this time.
    Rectangle Track(const CelebrationBalloon& piece, Seconds time)
    {
        Rectangle track = Rectangle::FromCorners(piece.Position(), piece.Position());
        // Returns false each time so that WaitUntil runs for its full time and samples the
        // position along the way.
        const auto extend = [&] {
            track = track.Including(piece.Position());
            return false;
        };
        WaitUntil(extend, time);
        return track;
    }

    Node& Stage = Root().CreateChild("Stage");
    int Escapes = 0;

private:
    int _templates = 0;
};

TEST_F(Balloon, HoversAtItsHeightUntilReleasedAndIsBackInThePoolWhenItEscapes)
{
    auto& piece = Launch("", {0.25f, 0.5f}, 3);
    ASSERT_TRUE(WaitUntil([&] { return piece.IsHovering(); }));
    // Lets the arrival settle, so that the track holds the hovering alone.
    Wait(1s);
    const Rectangle track = Track(piece, 8s);
    // The piece bobs 9 up and down around 540 and sways 30 to the side of 480.
    EXPECT_NEAR(track.y, 540 - 9, 1);
    EXPECT_NEAR(track.Top(), 540 + 9, 1);
    EXPECT_NEAR(track.x, 480 - 30, 1);

    int handedOutAtEscape = -1;
    // Reads the count inside the event: zero there means that the piece was already back in the
    // pool when listeners were told.
    piece.Escaped.Subscribe(Stage, [&] { handedOutAtEscape = PoolService::HandedOutCount(); });
    piece.Release();
    Wait(3s);
    EXPECT_EQ(Escapes, 1);
    EXPECT_EQ(handedOutAtEscape, 0);
}

TEST_F(Balloon, WithFallAgainComesBackElsewhereFromItsOwnSide)
{
    for (const bool falls : {true, false}) {
        // Without sway, x stays at exactly 960 until the piece comes back elsewhere, which is what
        // the wait below looks for.
        auto& piece =
            Launch(falls ? R"("_fallDown": true, "_swayAmplitude": 0)" : R"("_swayAmplitude": 0)", {0.5f, 0.5f}, 8);
        const float startY = piece.Position().y;
        piece.FallAgain({200, 1720});
        ASSERT_TRUE(WaitUntil([&] { return piece.Position().x != 960; }));
        // The range from 200 to 1720 is 1520 wide, and the new place must be at least a quarter of
        // that, 380, away from the old one.
        EXPECT_GE(std::abs(piece.Position().x - 960), 1520 / 4);
        EXPECT_NEAR(piece.Position().y, startY, 20);
    }
    EXPECT_EQ(Escapes, 0);
}

TEST_F(Balloon, CirclesFromTheCeilingOnAndSpiralsAwayWhenReleased)
{
    auto& piece = Launch("", {0.3f, 0.4f}, 4);
    // The ceiling is at 864. The circle has a radius of 200 and is stretched twofold sideways,
    // hence the box of 800 x 400 below.
    piece.CircleAtCeiling(0.8f * Height, {{960, 540}, 200, 2, 1}, 1);
    ASSERT_TRUE(WaitUntil([&] { return piece.Position().y >= 0.8f * Height; }));
    Wait(5s);
    const Rectangle track = Track(piece, 12s);
    EXPECT_NEAR(track.width, 800, 40);
    EXPECT_NEAR(track.height, 400, 20);
    EXPECT_TRUE(piece.IsHovering());
    piece.Release();
    EXPECT_TRUE(WaitUntil([&] { return Escapes == 1; }, 3s));
}

TEST_F(Balloon, ApproachesThenPassesByAndFades)
{
    auto& piece = Launch(R"("_approach": true)", {0.5f, PassesThrough}, 2);
    // The checks step through one pass at speed 2: not near at 0.9 s, near at 1.1 s, large and
    // fading at 1.4 s, gone by 1.5 s.
    Wait(0.9s);
    EXPECT_FALSE(piece.IsNear());
    Wait(0.2s);
    EXPECT_TRUE(piece.IsNear());
    Wait(0.3s);
    EXPECT_GT(piece.GetNode().Scale().x, 1.3f);
    EXPECT_LT(piece.GetNode().Get<CanvasGroup>().Alpha(), 0.6f);
    Wait(0.1s);
    EXPECT_EQ(Escapes, 1);
}

TEST_F(Balloon, NeverStraysFromTheStageWhileItWandersFluttersHopsOrFliesArcs)
{
    struct Mode {
        std::string Fields;
        std::function<void(CelebrationBalloon&)> Begin;
        // Limits for the piece's position, not for its whole picture, as x, y, width and height.
        Rectangle Bounds;
    };
    const Mode modes[] = {
        {"", [](auto& piece) { piece.Wander(150); }, {90, 90, 1740, 900}},
        {R"("_flutter": true)", [](auto&) {}, {0, 0, Width, Height}},
        {"",
         [](auto& piece) {
             piece.HopAlongBottom(100, {700, 1200}, 0.5f);
         },
         {700, 100, 500, 220}},
        {"", [](auto& piece) { piece.ArcAcross(3); }, {-200, 0.2f * Height, Width + 400, 0.75f * Height}},
    };
    for (const Mode& mode : modes) {
        auto& piece = Launch(mode.Fields, {0.1f, PassesThrough});
        mode.Begin(piece);
        // The piece may start outside its bounds, so tracking begins only after it has had time to
        // get in.
        Wait(6s);
        const Rectangle track = Track(piece, 60s);
        // A box lies inside another when two opposite corners do; the margin of 1 takes up
        // rounding.
        EXPECT_TRUE(mode.Bounds.Grown(1).Contains(track.Min()) && mode.Bounds.Grown(1).Contains(track.Max()));
        // A piece that hardly moved would pass the bounds check, so it must also cover a third of
        // their width.
        EXPECT_GT(track.width, mode.Bounds.width / 3);
    }
    EXPECT_EQ(Escapes, 0);
}

TEST_F(Balloon, StaysWithinReachWhenTheScreenIsTurned)
{
    auto& piece = Launch("", {0.84f, 0.8f}, 4);
    Wait(4s);
    Stage.SetSize({Height, Width});
    Wait(1s);
    // The shares now apply to a stage of 1080 x 1920, which gives about 907, 1536. The tolerances
    // leave room for the sway and the bob.
    EXPECT_NEAR(piece.Position().x, 0.84f * Height, 31);
    EXPECT_NEAR(piece.Position().y, 0.8f * Width, 20);
}

TEST_F(Balloon, PopsOnceIntoABurstAndGivesEverythingBack)
{
    auto& piece = Launch("", {0.5f, 0.5f}, 4);
    int pops = 0;
    piece.Popped.Subscribe(Stage, [&] { ++pops; });
    Wait(3s);
    piece.SetTappable(false);
    Tap(piece.GetNode());
    EXPECT_EQ(pops, 0);

    piece.SetTappable(true);
    Tap(piece.GetNode());
    // The piece itself is still handed out while its burst of 12 plays.
    EXPECT_EQ(PoolService::HandedOutCount(), 1 + 12);
    // A second pop must neither raise the event again nor add another burst.
    piece.Pop();
    Wait(0.7s);
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(PoolService::HandedOutCount(), 0);
}

} // namespace
