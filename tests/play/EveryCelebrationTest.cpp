/*
 * Plays every shipped celebration to its end, through a pause and resizes, or leaves it early, and
 * checks that it ends once and leaves nothing behind. The fixture counts two signals of the game,
 * reward revealed and celebration finished, while the bot plays. After going home it checks the
 * pools, the scene pictures and the interface. A second suite only measures the layout on upright
 * screens.
 */
#include "celebrations/CelebrationGame.h"
#include "core/pools/PoolService.h"
#include "engine/base/Random.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/DrawingLayer.h"
#include "playtest/LayoutFigures.h"
#include "support/Play.h"
#include "support/ShippedTemplates.h"

namespace {

using Kind = PlatformEvent::Kind;

class EveryCelebration : public Play, public testing::WithParamInterface<std::string> {
protected:
    EveryCelebration()
    {
        Game().RewardItemRevealed.Subscribe(Listener, [this] { ++Claimed; });
        Game().CelebrationFinished.Subscribe(Listener, [this] { ++Finished; });
    }

    void PlayFor(Seconds time)
    {
        // Counts down by one each time the bot asks, so a time of zero ends the play at the first
        // question. The celebration may already be over, and then there is nothing to do.
        int frames = FramesIn(time);
        if (Sight::Celebration())
            Player.PlayCelebration([&] { return --frames <= 0; });
    }

    // The bot plays the game to its end, which must be the one way expected, and only once.
    void PlayToItsEnd(bool withReward)
    {
        OpenCelebration(GetParam(), withReward);
        Player.PlayCelebration();
        // Leaves time for a second, late signal, which the counts below would show.
        Wait(3s);
        EXPECT_EQ(Claimed, withReward ? 1 : 0);
        EXPECT_EQ(Finished, withReward ? 0 : 1);
    }

    static void ExpectSceneAndInterfaceVisible()
    {
        EXPECT_TRUE(Sight::Scene()->GetNode().Get<DrawingLayer>().IsEnabled());
        EXPECT_EQ(Sight::Gui().Get<CanvasGroup>().Alpha(), 1);
    }

    void GoHomeAndExpectNothingLeft()
    {
        Player.GoHome();
        Step(2);
        EXPECT_EQ(PoolService::HandedOutCount(), _pooledInMenu);
        EXPECT_EQ(Sight::Gui().Get<CanvasGroup>().Alpha(), 1);
        EXPECT_EQ(Sight::Gui().Parent()->ChildCount(), 2) << "more than the interface and the loading screen";
        for (const Ref<PuzzleScene>& scene : Game().Scenes())
            EXPECT_FALSE(SecretContent::GetLoadedSprite(EnumUnlockKind::Scene, scene->Key())) << scene->Key();
    }

    int Claimed = 0;
    int Finished = 0;

private:
    // Counted while the fixture is built, before a test opens a celebration, so whatever a
    // celebration takes from the pools has to be returned to reach this number again.
    const int _pooledInMenu = PoolService::HandedOutCount();
};

TEST_P(EveryCelebration, HandsOverItsRewardOnce)
{
    PlayToItsEnd(true);
    EXPECT_TRUE(Sight::IsPageShown("RewardItem"));
    GoHomeAndExpectNothingLeft();
}

TEST_P(EveryCelebration, FinishesOnceWithoutARewardOnASquarerScreen)
{
    Headless().SetSize(320, 240);
    PlayToItsEnd(false);
    EXPECT_TRUE(Sight::CanPress(Sight::HudButton("Play")));
    ExpectSceneAndInterfaceVisible();
    GoHomeAndExpectNothingLeft();
}

TEST_P(EveryCelebration, IsWonOnAPhoneHeldUpright)
{
    Headless().SetSize(270, 480);
    PlayToItsEnd(true);
}

TEST_P(EveryCelebration, IsStillWonAfterAPauseAndResizesUnderTheFinger)
{
    OpenCelebration(GetParam(), true);
    PlayFor(Seconds(Random::Range(0.2f, 2)));
    Press(Root().Rect().Center(), 1);
    Send({Kind::Paused});
    Headless().SetSize(240, 320);
    Send({Kind::Resumed});
    // The centre is worked out anew for the resized screen, so the finger may lift at another
    // place than it went down.
    Release(Root().Rect().Center(), 1);
    PlayFor(1s);
    Headless().SetSize(520, 240);
    PlayFor(400s);
    EXPECT_EQ(Claimed, 1);
    GoHomeAndExpectNothingLeft();
}

TEST_P(EveryCelebration, LeavesNothingBehindWhenItIsLeftAtAnyMoment)
{
    // Seeded by the name, so each celebration is left at its own moments, and at the same ones
    // when the test is repeated.
    Random::Seed(std::hash<std::string>()(GetParam()));
    for (const float latest : {0.f, 3.f, 12.f}) {
        OpenCelebration(GetParam(), true);
        // The rounds leave at once, after 0.75 to 3 seconds, and after 3 to 12 seconds.
        PlayFor(Seconds(Random::Range(latest / 4, latest)));
        // Only the middle round goes on to a scene by the small button first, and only if the
        // celebration is still running.
        if (latest == 3 && Sight::Celebration()) {
            Player.TapButton(Sight::HudButton("PlaySmall"));
            Player.AwaitScene();
            ExpectSceneAndInterfaceVisible();
        }
        GoHomeAndExpectNothingLeft();
    }
    EXPECT_EQ(Finished, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryCelebration, testing::ValuesIn(ShippedTemplates("Celebrations")), NameOfCase);

// Each measurement is a run of the game of its own.
class EveryCelebrationLaidOut : public testing::TestWithParam<std::string> {};

TEST_P(EveryCelebrationLaidOut, HeldUprightKeepsWhatIsTouchedOnTheScreenAndOffTheButtons)
{
    // A tall phone, and a screen only just taller than wide.
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(1000, 1100)}) {
        const ScreenName screen{ScreenName::Kind::Celebration, "celebration/" + GetParam()};
        const LayoutFigures figures = LayoutFigures::Measure({.Width = width, .Height = height}, screen);
        EXPECT_TRUE(figures.Blocked.empty()) << width << "x" << height << ": " << figures.ToJson();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryCelebrationLaidOut, testing::ValuesIn(ShippedTemplates("Celebrations")),
                         NameOfCase);

} // namespace
