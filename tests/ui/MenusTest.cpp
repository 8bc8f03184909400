/*
 * Drives the real menu by touches and the back button, and checks which page shows, what stands at
 * the front of the carousel and when a scene starts to load. The helpers of the fixture look up
 * their nodes at each call, so they go on working after a Relaunch. Waits after a gesture let its
 * animation settle before the next check.
 */
#include "core/progress/ProgressService.h"
#include "engine/base/Lists.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Files.h"
#include "game/BankItem.h"
#include "support/Play.h"
#include "ui/UIBlurBackground.h"
#include "ui/UILoadingScreen.h"
#include "ui/UIPage.h"
#include "ui/menu/UICarousel.h"
#include "ui/menu/UICarouselItem.h"
#include "ui/pages/UICollectionCell.h"
#include "ui/pages/UIItemBubble.h"
#include "ui/pages/UIZoneCard.h"

namespace {

struct Menus : Play {
    static UICarousel& Carousel() { return *Sight::FirstActive<UICarousel>(); }
    static Node& MenuButton(const std::string& name) { return *Sight::Gui().Find("MainMenu/Menu/Safe/" + name); }

    static Node& CarouselItem(int index)
    {
        // The list does not come in the order of the indexes, so the item is found by its own
        // index, which must belong to an active item.
        const auto items = Sight::AllActive<UICarouselItem>();
        return (*FindIf(items, [=](const auto* item) { return item->Index() == index; }))->GetNode();
    }

    void Swipe(float distance)
    {
        // Starts on the front item; a positive distance goes to the right.
        const Vec2 from = CarouselItem(Carousel().FrontIndex()).WorldCenter();
        Drag(from, from + Vec2(distance, 0));
        Wait(0.6s);
    }

    void OpenFirstCategory()
    {
        Player.OpenCategory(*Game().Categories()[0]);
        Wait(0.5s);
    }

    void OpenCollection()
    {
        Tap(MenuButton("Collection"));
        Wait(0.2s);
    }
};

struct CarouselOf : Menus, testing::WithParamInterface<int> {};

TEST_P(CarouselOf, TurnsBothWaysBringsAnyItemToTheFrontAndSelectsIt)
{
    const int count = GetParam();
    std::vector<int> selected;
    // Drops the game's own subscriber too, so that a selection is recorded here and opens no
    // category page.
    Carousel().Selected.Clear();
    Carousel().Selected.Subscribe(Listener, [&](int index) { selected.push_back(index); });
    Carousel().SetItems(std::vector(count, Game().Categories()[0]->ButtonSprite()));

    Swipe(90);
    // The exchange empties the record, so each check sees only the selections since the one
    // before.
    EXPECT_EQ(std::exchange(selected, {}), std::vector{0}) << "a short slide is still a tap";
    Swipe(120);
    // With a single item 1 % 1 is 0: the same item comes round to the front again.
    EXPECT_EQ(Carousel().FrontIndex(), 1 % count);
    Swipe(-120);
    Swipe(-120);
    // The two swipes back go from 1 over 0 to the last item: with three items 1, 0, 2.
    EXPECT_EQ(Carousel().FrontIndex(), count - 1);
    EXPECT_TRUE(selected.empty());

    for (int index = 0; index < count; ++index) {
        if (Carousel().FrontIndex() != index) {
            Tap(CarouselItem(index));
            // This tap falls into the turn that the first one began. The check below expects a
            // single selection, so neither of the two may count as one.
            Tap(CarouselItem(Carousel().FrontIndex()));
            Wait(0.6s);
        }
        Tap(CarouselItem(index));
        EXPECT_EQ(std::exchange(selected, {}), std::vector{index});
        EXPECT_NEAR(CarouselItem(index).Position().x, 0, 0.1);
    }
}

// Range leaves out its end, so the carousel is tried with one to five items.
INSTANTIATE_TEST_SUITE_P(Sizes, CarouselOf, testing::Range(1, 6));

TEST_F(Menus, ATurnThatASceneCutShortIsFinishedOnReturn)
{
    Carousel().Turn(1);
    // Too short for a whole turn, so the scene opens in the middle of it.
    Wait(0.05s);
    OpenScene("farm");
    Player.GoHome();
    EXPECT_NEAR(CarouselItem(Carousel().FrontIndex()).Position().x, 0, 0.1);
}

TEST_F(Menus, TheIdleMenuDrawsEverySecondFrameOnceItsHintIsAnsweredAndWakesOnInput)
{
    // Even after this long without input every frame is drawn, because nobody has answered the
    // hint yet.
    Wait(21s);
    EXPECT_EQ(Screen::RenderInterval(), 1);
    // Answers the hint. The relaunch then shows that the answer is stored, and starts the idle
    // time anew.
    Swipe(200);
    Relaunch();
    EXPECT_FALSE(Carousel().IsHinting());
    Wait(19s);
    EXPECT_EQ(Screen::RenderInterval(), 1);
    // Together with the 19 seconds before, this crosses the idle limit, which lies between 19 and
    // 21 seconds.
    Wait(2s);
    EXPECT_EQ(Screen::RenderInterval(), 2);
    Press({10, 10});
    EXPECT_EQ(Screen::RenderInterval(), 1);
}

TEST_F(Menus, BackClosesTheTopmostPageFirstAndThenOffersToQuit)
{
    OpenFirstCategory();
    Player.TapOnPage("Collection");
    Wait(0.2s);
    EXPECT_EQ(UIBlurBackground::CoveringCount(), 2);
    // Collection closes onto Category, and Category onto the bare menu; the third press offers to
    // quit, and the fourth takes the offer back.
    for (const std::string next : {"Category", "", "Quit", ""}) {
        PressBack();
        Wait(0.2s);
        EXPECT_EQ(Sight::Page() ? Sight::Page()->GetNode().Name() : "", next);
    }
    EXPECT_EQ(UIBlurBackground::CoveringCount(), 0);
}

TEST_F(Menus, BackFindsTheQuitPageThatTheRootDoesNotName)
{
    const std::string main(AsText(ReadFile(ContentFolder + "/Templates/Main.json").value()));
    // Relies on the exact spelling in the built template; the assertion stops the test should that
    // change.
    const std::size_t field = main.find(R"("_quitPage":"Quit",)");
    ASSERT_NE(field, std::string::npos);
    // Cuts from the field's name through its comma, so that what remains is valid JSON.
    ReplaceContent("Templates/Main.json", main.substr(0, field) + main.substr(main.find(',', field) + 1));
    Relaunch();
    for (const std::string next : {"Quit", ""}) {
        PressBack();
        Wait(0.2s);
        EXPECT_EQ(Sight::Page() ? Sight::Page()->GetNode().Name() : "", next);
    }
}

// The page goes at once, and the loading screen takes a fifth of a second to fade in.
TEST_F(Menus, FromThePlayButtonToTheLoadingScreenTheBareMenuNeverShows)
{
    // On average over every channel, from 0 to 255.
    const auto distance = [](const Pixels& a, const Pixels& b) {
        // Both pictures must have the same size, since b is read at the indexes of a.
        double sum = 0;
        for (std::size_t i = 0; i < a.Data.size(); ++i)
            sum += std::abs(a.Data[i] - b.Data[i]);
        return sum / a.Data.size();
    };
    const Pixels bare = Screenshot();
    OpenFirstCategory();
    // How far the open page takes the picture from the bare menu. Half of it is the least that
    // each frame of the change has to keep.
    const double covered = distance(Screenshot(), bare);
    Player.TapOnPage("Play");
    const Ref<UILoadingScreen> loading = Sight::FirstActive<UILoadingScreen>();
    ASSERT_TRUE(loading);
    for (int frame = 0; loading->GetNode().Get<CanvasGroup>().Alpha() < 1; ++frame) {
        // Turns a fade that never completes into a failure instead of an endless loop.
        ASSERT_LT(frame, 30);
        EXPECT_GT(distance(Screenshot(), bare), covered / 2) << "frame " << frame;
    }
    Player.AwaitScene();
    for (const RawImage* image : Root().FindAllBelow<RawImage>())
        EXPECT_FALSE(image->GetNode().Name() == "LoadingCurtain" && image->GetNode().IsActive());
}

TEST_F(Menus, BackGoesByDrawingOrderAndNotByTheListOfPages)
{
    OpenFirstCategory();
    Player.TapOnPage("Collection");
    // Category was opened first but is now drawn on top, so back has to close it and leave
    // Collection.
    Sight::Gui().Find("Category")->SetAsLastSibling();
    PressBack();
    EXPECT_TRUE(Sight::IsPageShown("Collection"));
}

TEST_F(Menus, BackIsIgnoredWhileASceneLoadsAndLeavesItAfterwards)
{
    OpenFirstCategory();
    Player.TapOnPage("Play");
    PressBack();
    EXPECT_FALSE(Sight::Page());
    Player.AwaitScene();
    PressBack();
    EXPECT_TRUE(Sight::IsInMenu());
}

TEST_F(Menus, BackOnARewardPageGoesHome)
{
    Stage.OpenPage("reward-item");
    PressBack();
    EXPECT_TRUE(Sight::IsInMenu());
    EXPECT_FALSE(Game().CurScene());
}

TEST_F(Menus, ZoneRewardsLeftFromAnEarlierRunShowOneAfterTheOther)
{
    // Stored before the relaunch, because the rewards are to be found at the start.
    for (const char* key : {"reef", "polar"}) {
        ProgressService::AddUnlockedSecretScene(key);
        ProgressService::AddPendingZoneReward(key);
    }
    Relaunch();
    for (int left = 2; left > 0; --left) {
        EXPECT_TRUE(Sight::IsPageShown("RewardZone"));
        // The reward on show still counts as pending: two while the first page is open, one while
        // the second is. It is struck off only when its page is left.
        EXPECT_EQ(CountOf(ProgressService::GetPendingZoneRewards()), left);
        PressBack();
    }
    EXPECT_FALSE(Sight::Page());
}

TEST_F(Menus, WhereTheGameMayNotQuitTheParentsButtonTakesTheQuitButtonsPlace)
{
    // Taken while the quit button stands there; later taps at the same point have to meet the
    // parents' button.
    const Vec2 corner = MenuButton("Quit").WorldCenter();
    for (const PlatformKind kind : {PlatformKind::IPhone, PlatformKind::Browser}) {
        Headless().Device.Kind = kind;
        Relaunch();
        PressBack();
        EXPECT_FALSE(Sight::Page());
        Tap(corner);
        EXPECT_TRUE(Sight::IsPageShown("ParentGate"));
    }
}

TEST_F(Menus, NothingBeneathAPageOrTheLoadingScreenTakesInput)
{
    for (const std::string& name : Staging::PageNames()) {
        if (name == "menu")
            continue;
        // Each page gets a fresh game, so that none left open by the round before can cover for
        // it.
        StartAfresh(1);
        Stage.OpenPage(name);
        // The loading screen is no page and stands beside the GUI's root, hence the path that
        // leads up first.
        const Node& cover = name == "loading" ? *Sight::Gui().Find("../LoadingScreen") : Sight::Page()->GetNode();
        // A grid of 20 by 11 points, 100 units apart, from edge to edge.
        for (float x = 5; x < 1920; x += 100)
            for (float y = 5; y < 1080; y += 100)
                ASSERT_TRUE(HitTest::TopmostAt({x, y})->IsUnder(cover)) << name << " at " << x << ", " << y;
    }
}

TEST_F(Menus, TheCategoryPageListsOpenScenesFirstAndKeepsItsBubblesWhenEverythingOpens)
{
    ProgressService::AddUnlockedSecretScene("polar");
    OpenFirstCategory();
    const auto cards = Sight::AllActive<UIZoneCard>();
    ASSERT_EQ(cards.size(), 8u);
    EXPECT_EQ(cards[2]->Scene()->Key(), "polar");
    // A point 60 units from the corner of a card whose scene is still locked: the tap must start
    // nothing.
    Tap(cards[3]->GetNode().WorldCorners()[0] + 60.f);
    EXPECT_FALSE(Game().IsLoading());

    std::vector<Ref<PuzzleItem>> before;
    for (const UIItemBubble* bubble : Sight::AllActive<UIItemBubble>())
        before.push_back(bubble->Item());
    // Erasing the empty entries also closes the gaps, so the known items can be compared by
    // position below.
    EXPECT_EQ(std::erase(before, nullptr), 2u) << "two question marks";

    Game().SetOpenAll(true);
    const auto bubbles = Sight::AllActive<UIItemBubble>();
    // The items known before keep their places and order; the bubbles after them only need to have
    // an item now.
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        EXPECT_TRUE(i < before.size() ? bubbles[i]->Item() == before[i] : !!bubbles[i]->Item());
    // With every scene open, polar loses the lead that its unlocking gave it, and forest takes the
    // third place.
    EXPECT_EQ(cards[2]->Scene()->Key(), "forest");
}

TEST_F(Menus, ABubbleStartsASceneThatHasItsPicture)
{
    OpenFirstCategory();
    const UIItemBubble& bubble = *Sight::FirstActive<UIItemBubble>();
    // Kept before the tap, because the page with the bubble goes away as the scene loads.
    const Ref<PuzzleItem> item = bubble.Item();
    Tap(bubble.GetNode());
    Player.AwaitScene();
    EXPECT_TRUE(AnyOf(Sight::AllActive<BankItem>(), [&](const BankItem* piece) { return piece->Item() == item; }));
}

TEST_F(Menus, AFlingInTheCollectionStartsNoSceneButATapAtRestDoes)
{
    Staging::UnlockEverything();
    OpenCollection();
    const ScrollView& list = *Sight::FirstActive<ScrollView>();
    Drag({960, 200}, {960, 500}, 6);
    // Makes sure that the list is still moving, or the tap below would prove nothing.
    ASSERT_GT(Length(list.Velocity()), 100);
    const auto cells = Sight::AllActive<UICollectionCell>();
    Tap(cells[cells.size() / 2]->GetNode());
    EXPECT_FALSE(Game().IsLoading());

    Wait(2s);
    // Looked up again, since the cells may have changed while the list ran out. The first active
    // one may be out of reach, so one that takes taps is chosen.
    const auto resting = Sight::AllActive<UICollectionCell>();
    Tap((*FindIf(resting, [](const auto* cell) { return Sight::CanPress(cell->GetNode()); }))->GetNode());
    Player.AwaitScene();
    EXPECT_EQ(Game().Mode(), UIGameService::LoopMode::Single);
    EXPECT_FALSE(Sight::Page());
}

TEST_F(Menus, TheBigPlayButtonTakesNoTapsUntilItCanBeSeen)
{
    OpenCelebration("Fairy_GenieLamp", false);
    Player.PlayCelebration();
    const Node& play = Sight::HudButton("Play");
    // The button is there but still too faint; by the second tap 1.3 seconds have passed.
    Wait(0.3s);
    Tap(play);
    EXPECT_FALSE(Game().IsLoading());
    Wait(1s);
    Tap(play);
    EXPECT_TRUE(Game().IsLoading());
}

} // namespace
