#include "core/progress/ProgressService.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "game/BankItem.h"
#include "support/ArrivingFiles.h"
#include "support/Play.h"

#include <algorithm>
#include <set>

namespace {

class GameFlow : public Play {
protected:
    static PuzzleScene& Farm() { return Staging::FindScene("farm"); }

    std::string NextScene()
    {
        Game().StartNextInLoop();
        Player.AwaitScene();
        return Sight::Scene()->Key();
    }

    void ExpectFarmToFailAndTheNextSceneToPlay()
    {
        Relaunch();
        Game().StartSceneLoop(Farm());
        ASSERT_TRUE(WaitUntil(Sight::IsInMenu));
        EXPECT_FALSE(Game().IsLoading());
        EXPECT_FALSE(Game().CurScene());
        OpenScene("reef");
        Player.WinScene();
    }
};

TEST_F(GameFlow, TheLoadingScreenBlocksEverythingAndStaysLongEnoughNotToFlicker)
{
    Game().StartSceneLoop(Farm());
    Game().StartSceneLoop(Stage.FindScene("meadow"));
    PressBack();
    Wait(1.3s);
    EXPECT_EQ(Sight::Scene()->Key(), "farm");
    EXPECT_FALSE(Sight::CanPress(Sight::HudButton("Back")));
    Wait(0.15s);
    EXPECT_TRUE(Sight::CanPress(Sight::HudButton("Back")));
}

TEST_F(GameFlow, ACategoryLoopNeverRepeatsASceneEvenAcrossTheMenu)
{
    Stage.EnterScene(Farm());
    for (const char* expected : {"meadow", "farm", "meadow", "farm"}) {
        EXPECT_EQ(NextScene(), expected);
        Player.GoHome();
    }
}

TEST_F(GameFlow, ASingleSceneRepeatsWithoutLoadingItsPictureAgain)
{
    Game().StartSceneLoop(Farm());
    Player.AwaitScene();
    const Ref<Sprite> picture = Farm().ButtonSprite();
    EXPECT_EQ(NextScene(), "farm");
    EXPECT_TRUE(picture);
    Player.GoHome();
    EXPECT_FALSE(picture);
}

TEST_F(GameFlow, AFreshItemWaitsForASceneOfItsOwnCategory)
{
    ProgressService::SetFreshItemKey("cow");
    Stage.EnterScene(Stage.FindScene("river"));
    EXPECT_EQ(ProgressService::FreshItemKey(), "cow");
    Stage.EnterScene(Farm());
    EXPECT_EQ(ProgressService::FreshItemKey(), "");
}

TEST_F(GameFlow, ADamagedOrMissingPictureEndsTheLoadCleanly)
{
    ExpectLog("Secret 0:farm: the picture is damaged, it stays hidden");
    ExpectLog("Secret 0:farm: the picture is missing, it stays hidden");
    ExpectLog("Scene farm: the background picture is not available");
    ReplaceContent("Secrets/scene_farm", "\xff\xd8\xff not a picture");
    ExpectFarmToFailAndTheNextSceneToPlay();
    ReplaceContent("Secrets/scene_farm", std::nullopt);
    ExpectFarmToFailAndTheNextSceneToPlay();
}

// In a browser the page outlives a run of the game, which ends when the graphics are lost, perhaps during a load.
TEST_F(GameFlow, ARunThatEndsDuringALoadLeavesNoWaitBehind)
{
    const auto late = std::make_shared<ArrivingFiles>();
    late->OnTheirWay = {"Secrets/scene_farm"};
    Resources::SetLateFiles(late);
    Game().StartSceneLoop(Farm());
    Wait(1s);
    EXPECT_TRUE(Game().IsLoading());
    EXPECT_TRUE(late->IsWaiting);
    ShutDown();
    EXPECT_FALSE(late->IsWaiting);
}

// The cell of an item, once the load has set it up.
Ref<SceneItemCell> CellOfItem(std::string_view key)
{
    const Ref<PuzzleScene> scene = Sight::Scene();
    if (scene)
        for (const Ref<SceneItemCell>& cell : scene->Cells())
            if (cell->BankItem() && cell->BankItem()->Item()->Key() == key)
                return cell;
    return nullptr;
}

// The pixels of its outline that show anything at all; none while it has no outline.
int VisibleOutlinePixels(const SceneItemCell& cell)
{
    const Ref<RawImage> outline = Sight::FirstActive<RawImage>(cell.GetNode());
    if (!outline || !outline->MainTexture())
        return 0;
    const Pixels pixels = dynamic_cast<RenderTexture&>(*outline->MainTexture()).ReadPixels();
    int visible = 0;
    for (std::size_t alpha = 3; alpha < pixels.Data.size(); alpha += 4)
        visible += pixels.Data[alpha] > 0;
    return visible;
}

// In a browser, an item's picture may come late, while the load still waits for it. Its piece and cell are set up
// once it is there, with the outline that the cell would have had, had the picture been on time.
TEST_F(GameFlow, APictureThatComesLateIsOutlinedAsOneOnTime)
{
    ProgressService::SetFreshItemKey("cow");
    Game().StartSceneLoop(Farm());
    Player.AwaitScene();
    const int onTime = VisibleOutlinePixels(*CellOfItem("cow"));
    ASSERT_GT(onTime, 0);

    Relaunch();
    const auto late = std::make_shared<ArrivingFiles>();
    late->OnTheirWay = {"Textures/items/cow.png"};
    Resources::SetLateFiles(late);
    ProgressService::SetFreshItemKey("cow");
    Game().StartSceneLoop(Farm());
    Wait(1s);
    EXPECT_TRUE(Game().IsLoading());
    EXPECT_FALSE(CellOfItem("cow")) << "a piece set up without its picture";
    late->OnTheirWay.clear();
    Player.AwaitScene();
    EXPECT_EQ(VisibleOutlinePixels(*CellOfItem("cow")), onTime);
}

// A piece whose picture the load has stopped waiting for would be drawn blank, and the puzzle could not be finished
// by sight: it is left out with its cell, and the puzzle is played with the others.
TEST_F(GameFlow, APiecePictureThatTheLoadGaveUpOnLeavesThatPieceOut)
{
    ExpectLog("Scene farm: no picture for item items/cow, its cell is hidden");
    const auto late = std::make_shared<ArrivingFiles>();
    late->OnTheirWay = late->NoLongerAwaited = {"Textures/items/cow.png"};
    Resources::SetLateFiles(late);
    ProgressService::SetFreshItemKey("cow");
    Game().StartSceneLoop(Farm());
    ASSERT_TRUE(WaitUntil([] { return Sight::Scene() && !Sight::AllActive<BankItem>().empty(); }));
    // It comes only after the pieces were laid out.
    late->OnTheirWay.clear();
    Player.AwaitScene();
    EXPECT_FALSE(CellOfItem("cow"));
    for (const SceneItemCell* cell : Sight::AllActive<SceneItemCell>())
        EXPECT_TRUE(cell->BankItem()) << "a cell without its piece";
}

// What else the loading screen and the scene show comes as it may, without holding the load up.
TEST_F(GameFlow, ALoadWaitsOnlyForItsBackgroundAndThePicturesOfThePiecesItPlaces)
{
    const auto late = std::make_shared<ArrivingFiles>();
    Resources::SetLateFiles(late);
    ProgressService::SetFreshItemKey("cow");
    OpenScene("farm");
    std::set<std::string> needed = {"Secrets/scene_farm"};
    for (const SceneItemCell* cell : Sight::AllActive<SceneItemCell>())
        needed.insert(cell->BankItem()->Item()->PictureFile());
    EXPECT_EQ(std::set<std::string>(late->Needed.begin(), late->Needed.end()), needed);
    EXPECT_TRUE(needed.count("Textures/items/cow.png"));
    EXPECT_TRUE(
        std::any_of(needed.begin(), needed.end(), [](auto& path) { return path.starts_with("Secrets/item_"); }));
}

TEST_F(GameFlow, ASceneWithoutAnyPictureIsRefused)
{
    ExpectLog("Scene farm has no picture");
    ReplaceContent("Templates/Scenes/farm.json", R"({"name": "farm", "from": "Puzzle/Scene"})");
    Relaunch();
    Game().StartSceneLoop(Game().Scenes().front());
    EXPECT_FALSE(Game().IsLoading());
    EXPECT_TRUE(Sight::IsInMenu());
}

TEST_F(GameFlow, AnItemWithoutAPictureCostsOnlyItsCell)
{
    ExpectLog("Secret 1:pig: the picture is missing, it stays hidden");
    ReplaceContent("Secrets/item_pig", std::nullopt);
    Relaunch();
    ProgressService::SetFreshItemKey("pig");
    const PuzzleScene& scene = OpenScene("farm");
    ASSERT_EQ(Sight::AllActive<SceneItemCell>().size(), scene.Cells().size() - 1);
    for (const SceneItemCell* cell : Sight::AllActive<SceneItemCell>())
        Drag(*cell->BankItem(), *cell);
    EXPECT_EQ(CountOfSound(SoundService::Sound::Win), 1);
}

TEST_F(GameFlow, AWinThatFailsBeforeItsFirstWaitDoesNotCountAsStillRunning)
{
    ExpectLog("UIWinCelebration");
    const PuzzleCategory& category = *Game().GetSceneCategory(Farm());
    Stage.PrepareReward(category);
    Sight::Gui().Find("WinBurst")->Destroy();
    OpenScene("farm");
    Player.WinScene();
    EXPECT_TRUE(Sight::HudButton("PlaySmall").IsActive());
    Player.GoHome();
    EXPECT_EQ(ProgressService::GetRevealShownCount(category.Type()), 0);
}

} // namespace
