/*
 * Follows what a won scene leads to: a mini-game that reveals an item, a newly opened zone, or
 * just the play button. Tests set up progress or content first, win the farm, let the aftermath
 * run, and then compare the page on show with what ProgressService has stored. Content is replaced
 * before a Relaunch, so that the game starts with the changed files. Failures that the game logs
 * are announced with ExpectLog, since an unexpected warning fails the test.
 */
#include "celebrations/CelebrationGame.h"
#include "core/progress/ProgressService.h"
#include "engine/base/Lists.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/DrawingLayer.h"
#include "game/BankItem.h"
#include "playtest/Playthrough.h"
#include "support/Play.h"

namespace {

class RewardRoads : public Play {
protected:
    static PuzzleCategory& Animals() { return *Game().Categories().front(); }
    static std::string PendingReward() { return ProgressService::GetPendingRevealItemKey(Animals().Type()); }
    static int TimesOffered() { return ProgressService::GetRevealShownCount(Animals().Type()); }

    static bool BankHas(const std::string& key)
    {
        return AnyOf(Sight::AllActive<BankItem>(), [&](const BankItem* piece) { return piece->Item()->Key() == key; });
    }

    void WinFarm()
    {
        Stage.EnterScene(Stage.FindScene("farm"));
        Player.WinScene();
    }

    // The garden is next in the bag, and its template has this text.
    void WinFarmWithGardenAs(std::optional<std::string_view> text)
    {
        // The order matters: the relaunch takes in the replaced template, and the celebration is
        // prepared in the new run, just before the win that uses it.
        ReplaceContent("Templates/Celebrations/Animals_Garden.json", text);
        Relaunch();
        Stage.PrepareCelebration("Animals_Garden");
        WinFarm();
    }

    void RemoveTheFallback()
    {
        // The picked key already holds its folder, so "Celebrations/X" becomes
        // "Templates/Celebrations/X.json".
        ReplaceContent("Templates/" + Animals().PickCelebration(false) + ".json", std::nullopt);
    }
};

TEST_F(RewardRoads, ANewItemIsHiddenUntilItsMiniGameRevealsItAndThenComesInTheNextScene)
{
    Stage.UnlockEverything();
    const std::string key = Stage.PrepareReward(Animals()).Key();
    // Asks the game again at each call, so the same question can be put before and after the
    // reveal.
    const auto canComeUp = [&] {
        return AnyOf(Game().GetItems(0, 0, PlacementType::NONE), [&](Ref<PuzzleItem> i) { return i->Key() == key; });
    };
    WinFarm();
    Player.AwaitAftermath();
    EXPECT_FALSE(canComeUp());
    Player.PlayCelebration();
    EXPECT_TRUE(canComeUp());
    Player.GoToNextScene();
    EXPECT_TRUE(BankHas(key));
}

TEST_F(RewardRoads, WithEverythingOpenAWinEarnsNothingAndLeadsToTheBigPlayButton)
{
    // The reward is prepared before everything is opened, so the end of the test can show that it
    // is still pending and was not offered, though the win itself was counted.
    const std::string waiting = Stage.PrepareReward(Animals()).Key();
    Game().SetOpenAll(true);
    WinFarm();
    Player.AwaitAftermath();
    Player.PlayCelebration();
    EXPECT_FALSE(Sight::Page());
    Player.GoToNextScene();
    EXPECT_NE(Sight::Scene()->Key(), "farm");
    EXPECT_EQ(PendingReward(), waiting);
    EXPECT_EQ(TimesOffered(), 0);
    EXPECT_EQ(ProgressService::SceneCompletions(), 1);
}

TEST_F(RewardRoads, AZoneOpensInPlaceOfAMiniGameAndItsPageSurvivesARestart)
{
    ProgressService::Keys keys;
    // With every item of the category unlocked there is none left to reveal, so the win opens a
    // zone instead.
    for (const Ref<PuzzleItem>& item : Animals().Items())
        keys.push_back(item->Key());
    ProgressService::AddUnlockedSecrets({}, keys);
    WinFarm();
    Wait(4s);
    EXPECT_FALSE(Sight::Celebration());
    EXPECT_TRUE(Sight::IsPageShown("RewardZone"));
    // Kept from before the restart, to compare with the scene entered after it. Entering that
    // scene uses up the pending zone.
    const std::string zone = ProgressService::PendingZoneRewardKey();

    Relaunch();
    Player.GoToNextScene();
    EXPECT_EQ(Sight::Scene()->Key(), zone);
    EXPECT_FALSE(Game().PendingZoneRewardScene());
}

TEST_F(RewardRoads, ARewardThatIsPassedOverTwiceRevealsItself)
{
    WinFarm();
    Wait(2s);
    const std::string key = PendingReward();
    Player.GoHome();
    // Leaving for the menu must cancel the mini-game, so the whole 3 s pass without one. The offer
    // still counts.
    EXPECT_FALSE(WaitUntil([] { return !!Sight::Celebration(); }, 3s));
    EXPECT_EQ(TimesOffered(), 1);

    WinFarm();
    Player.AwaitAftermath();
    Player.GoHome();
    EXPECT_EQ(TimesOffered(), 2);

    // Two offers have been passed over, so this third win shows the item's page with no mini-game
    // to play. The item turns from pending into fresh.
    WinFarm();
    Wait(1.3s);
    EXPECT_TRUE(Sight::IsPageShown("RewardItem"));
    EXPECT_EQ(LastSound(), SoundService::Sound::Reward);
    EXPECT_EQ(ProgressService::FreshItemKey(), key);
    EXPECT_EQ(PendingReward(), "");
}

TEST_F(RewardRoads, ARewardWithoutAPictureIsWithdrawn)
{
    ExpectLog("it stays hidden");
    ExpectLog("нет картинки - вручение снято");
    Stage.UnlockEverything();
    // Both the pending key and the missing picture are in place before the relaunch, so the game
    // starts with a reward that it cannot show.
    ProgressService::SetPendingRevealItemKey(Animals().Type(), "crab");
    ReplaceContent("Secrets/item_crab", std::nullopt);
    Relaunch();
    WinFarm();
    Player.AwaitAftermath();
    EXPECT_EQ(PendingReward(), "");
}

TEST_F(RewardRoads, ATemplateThatDoesNotLoadGivesWayToTheFallback)
{
    ExpectLog("Celebrations/Animals_Garden не загрузилась - вместо нее " + Animals().PickCelebration(false));
    ExpectLog("Animals_Garden.json");
    // Three ways to fail: no file, text that is not valid JSON, and valid JSON that holds no
    // mini-game.
    const std::optional<std::string_view> texts[] = {std::nullopt, "{ broken", R"({"name": "No mini-game"})"};
    for (const auto& text : texts) {
        // Each round needs fresh progress, or the win of the round before would change what this
        // one earns.
        StartAfresh(1);
        WinFarmWithGardenAs(text);
        Player.AwaitAftermath();
        EXPECT_EQ("Celebrations/" + Sight::Celebration()->GetNode().Name(), Animals().PickCelebration(false));
    }
}

TEST_F(RewardRoads, WithoutEvenTheFallbackTheRewardOrThePlayButtonComesAtOnce)
{
    ExpectLog("не загрузилась");
    // Removed before the helper below relaunches, so one restart takes in the loss of both
    // templates.
    RemoveTheFallback();
    WinFarmWithGardenAs(std::nullopt);
    Player.AwaitAftermath();
    EXPECT_TRUE(Sight::IsPageShown("RewardItem"));

    // Nothing is left to earn after this, so the second win leads to the play button rather than a
    // reward page.
    Stage.UnlockEverything();
    Player.GoToNextScene();
    Player.WinScene();
    Player.AwaitAftermath();
    EXPECT_TRUE(Sight::HudButton("Play").IsActive());
}

TEST_F(RewardRoads, AMiniGameThatCannotStartLetsTheChildPlayOnAndKeepsTheReward)
{
    ExpectLog("Celebration Animals_Garden: _canSprite needs a picture");
    // This template loads, unlike the broken ones above, but its component lacks a picture and
    // fails on starting. The scene must then be drawn again and the interface be fully opaque.
    WinFarmWithGardenAs(R"({"name": "Animals_Garden", "components": {"UIGardenCelebration": {}}})");
    Wait(4s);
    EXPECT_FALSE(Sight::Celebration());
    EXPECT_TRUE(Sight::Scene()->GetNode().Get<DrawingLayer>().IsEnabled());
    EXPECT_EQ(Sight::Gui().Get<CanvasGroup>().Alpha(), 1);

    // The reward was not lost: the next win brings a mini-game that works, and the item's page
    // follows it.
    Player.TapButton(Sight::HudButton("PlaySmall"));
    Player.WinScene();
    Player.AwaitAftermath();
    Player.PlayCelebration();
    EXPECT_TRUE(Sight::IsPageShown("RewardItem"));
}

// The other categories take the same roads, and `playtest play` goes through them all.
TEST_F(RewardRoads, TheBotEarnsAWholeCategoryFromTheMenu)
{
    Playthrough playthrough(*this);
    PuzzleCategory& category = *Game().Categories().back();
    playthrough.PlayCategory(category);

    Relaunch();
    // The categories are fetched again rather than through the reference above, which belongs to
    // the run before the relaunch. What is checked is therefore what was saved.
    for (const Ref<PuzzleItem>& item : Game().Categories().back()->Items())
        EXPECT_EQ(Game().GetItemStatus(item), CollectionStatus::Open) << item->Key();
    for (const Ref<PuzzleScene>& scene : Game().Scenes(Game().Categories().back()))
        EXPECT_TRUE(Game().IsSceneUnlocked(scene)) << scene->Key();
    EXPECT_TRUE(Sight::IsInMenu());
}

} // namespace
