// The real game against the stand-in server, played through pointers alone.
#include "app/StartGame.h"
#include "core/progress/ProgressService.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/storage/Locales.h"
#include "engine/text/Text.h"
#include "game/UIGameService.h"
#include "net/LinkTest.h"
#include "ui/UIGui.h"
#include "ui/widgets/UIHoldButton.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string Link = "https://example.com/little-scenes";
constexpr int Optional = 1;
constexpr int Required = 2;

constexpr const char* Gate = "ParentGate";
constexpr const char* HoldButton = "Update/Safe/Panel/Hold";
constexpr const char* UpdateButton = "Parents/Safe/Stack/Update";
constexpr const char* RateButton = "Parents/Safe/Stack/Rate";
const std::string Rows = "Parents/Safe/Stack/Panel/Rows/";

// Counts the two ways to a review apart: the prompt that the game asks for by itself, and the page
// that the rate button opens.
struct FakeReview final : IStoreReview {
    void RequestReview() override { ++Requests; }
    void OpenReviewPage() override { ++Visits; }

    int Requests = 0;
    int Visits = 0;
};

class ParentsAreaTest : public LinkTest {
protected:
    // Starts a fresh run and returns once the client has dealt with the server's answer to its
    // update check. The offer must be in place before StartGame, because the check goes out during
    // login. Checks of earlier runs stay in the list, so the wait is for one more than there were
    // before. Delivering no bytes just waits for those already sent.
    void Launch(const StandInServer::Offer& offer = {})
    {
        Restart();
        Server.Advertise();
        Server.Update = offer;
        StartGame();
        Await([&, checks = Server.CheckNonces.size()] { return Server.CheckNonces.size() > checks; });
        Deliver({});
        Wait(1s);
    }

    // Signs the offer for the newest check, since the client passes over an answer that carries an
    // older nonce.
    void Offer(const StandInServer::Offer& offer) { Deliver(Server.UpdateInfo(offer, Server.CheckNonces.back())); }

    static Node& At(const std::string& path) { return *Ref<Node>(UIGui::Instance()->GetNode().Find(path)); }
    static bool IsShown(const std::string& path) { return At(path).IsActiveInHierarchy(); }
    static std::string TextAt(const std::string& path) { return At(path).Get<Text>().GetText(); }
    static std::string AnswerButton(int index) { return "ParentGate/Safe/Panel/Answer" + std::to_string(index); }
    static int AnswerOn(int index) { return std::stoi(TextAt(AnswerButton(index) + "/Body/Label")); }
    static bool IsLocked() { return !At(AnswerButton(0)).Get<Button>().IsInteractable(); }
    static float HoldProgress() { return At(HoldButton).Get<UIHoldButton>().Progress(); }

    // Reads the two factors back from the question on screen, so the test works with whatever the
    // gate has drawn.
    static int Product()
    {
        int a = 0, b = 0;
        EXPECT_EQ(std::sscanf(TextAt("ParentGate/Safe/Panel/Question").c_str(), "%d × %d = ?", &a, &b), 2);
        return a * b;
    }

    void TapOn(const std::string& path)
    {
        Tap(At(path));
        Wait(0.5s);
    }

    // Taps the first answer that is right or wrong as asked. The search has no bound of its own:
    // it relies on the gate showing both the product and other numbers. A locked gate ignores the
    // tap, and nothing here reports that.
    void Answer(bool correctly)
    {
        int index = 0;
        while ((AnswerOn(index) == Product()) != correctly)
            ++index;
        TapOn(AnswerButton(index));
    }

    void OpenGate() { TapOn("MainMenu/Menu/Safe/Parents"); }

    // The assertion ends only this helper when it fails; the calling test runs on with the page
    // closed.
    void OpenParents()
    {
        OpenGate();
        Answer(true);
        ASSERT_TRUE(IsShown("Parents"));
    }

    void StartHolding() { Press(At(HoldButton).WorldCenter()); }

    // Presses and releases on the same spot, so that only the time decides whether the hold
    // counts. The wait afterwards gives the gate time to appear.
    void HoldFor(Seconds time)
    {
        StartHolding();
        Wait(time);
        Release(At(HoldButton).WorldCenter());
        Wait(0.6s);
    }
};

TEST_F(ParentsAreaTest, HoldingAndPassingTheGateOpensTheLinkOfAnOptionalUpdate)
{
    Launch({Optional, "2.0", Link});
    EXPECT_EQ(TextAt("Update/Safe/Panel/Title"), "A new version is here");
    HoldFor(2.9s);
    EXPECT_FALSE(IsShown(Gate));

    // A hold long enough opens the gate, but closing the gate without an answer must not open the
    // link.
    HoldFor(3.1s);
    TapOn("ParentGate/Safe/Panel/Close");
    EXPECT_THAT(Headless().OpenedUrls, ElementsAre());

    HoldFor(3.1s);
    Answer(true);
    EXPECT_THAT(Headless().OpenedUrls, ElementsAre(Link));
    EXPECT_FALSE(IsShown(Gate) || IsShown("Parents"));

    TapOn("Update/Safe/Panel/Close");
    EXPECT_FALSE(IsShown("Update"));
    // The same gate now leads to the parents page. The list still holds one link, so the gate has
    // forgotten the update that it served before.
    OpenParents();
    EXPECT_THAT(Headless().OpenedUrls, ElementsAre(Link));
}

TEST_F(ParentsAreaTest, ARequiredUpdateStaysUntilTheServerRelents)
{
    Launch({Required, "2.0", Link});
    EXPECT_EQ(TextAt("Update/Safe/Panel/Title"), "Time to update");
    EXPECT_FALSE(IsShown("Update/Safe/Panel/Close"));
    // Neither the back key nor a tap where the menu's button lies gets past a required update.
    PressBack();
    OpenGate();
    EXPECT_TRUE(IsShown("Update"));
    EXPECT_FALSE(IsShown(Gate));

    HoldFor(3.1s);
    Answer(true);
    EXPECT_THAT(Headless().OpenedUrls, ElementsAre(Link));

    // Without a link there is nothing to hold for, so the button and its hint go. The page, now
    // optional, gives way to the back key.
    Offer({Optional, "2.0", ""});
    EXPECT_FALSE(IsShown(HoldButton) || IsShown("Update/Safe/Panel/HoldHint"));
    PressBack();
    EXPECT_FALSE(IsShown("Update"));
}

// Only in the menu, an optional update once a run, a required one at every return to the menu.
TEST_F(ParentsAreaTest, TheUpdatePageWaitsForTheMenu)
{
    // Plays the first scene, runs the callback a moment after its start and goes back to the menu.
    // The update page must stay away for the whole scene, even when the callback has just brought
    // an offer.
    const auto playAScene = [&](const std::function<void()>& meanwhile) {
        UIGameService& game = *UIGameService::Instance();
        game.StartSceneLoop(game.Scenes().front());
        Wait(0.1s);
        meanwhile();
        Wait(3s);
        EXPECT_FALSE(IsShown("Update"));
        PressBack();
        Wait(1s);
    };

    Launch({Optional, "2.0", Link});
    EXPECT_TRUE(IsShown("Update"));
    TapOn("Update/Safe/Panel/Close");
    playAScene([] {});
    EXPECT_FALSE(IsShown("Update"));

    playAScene([&] { Offer({Required, "3.0", Link}); });
    EXPECT_TRUE(IsShown("Update"));
    EXPECT_EQ(TextAt("Update/Safe/Panel/Title"), "Time to update");
}

TEST_F(ParentsAreaTest, BackWithTheLanguageListOpenClosesOnlyTheList)
{
    Launch();
    OpenParents();
    TapOn(Rows + "Language/Dropdown");
    ASSERT_TRUE(Dropdown::FindOpen());
    PressBack();
    Wait(0.5s);
    EXPECT_FALSE(Dropdown::FindOpen());
    EXPECT_TRUE(IsShown("Parents"));
    PressBack();
    Wait(0.5s);
    EXPECT_FALSE(IsShown("Parents"));
}

TEST_F(ParentsAreaTest, ALinkWithdrawnWhileTheGateIsOpenOpensNothing)
{
    Launch({Optional, "2.0", Link});
    // The gate opens while the link is still there. Passing it must use the offer as it stands at
    // that moment, not as it was when the hold ended.
    HoldFor(3.1s);
    Offer({Optional, "2.0", ""});
    Answer(true);
    EXPECT_THAT(Headless().OpenedUrls, ElementsAre());
}

TEST_F(ParentsAreaTest, TheHoldCountsDownAndEndsWhenTheFingerOrTheFocusLeaves)
{
    Launch({Optional, "2.0", Link});
    const std::string body = std::string(HoldButton) + "/Body";
    const Vec2 rest = At(body).Position();
    // The finger slides off the button, or the game loses the focus while the finger stays down.
    // Both must end the hold in the same way.
    const std::function<void()> interruptions[] = {[&] {
                                                       Move({10, 10});
                                                   },
                                                   [&] { Send({PlatformEvent::Kind::FocusLost}); }};
    for (const auto& interrupt : interruptions) {
        StartHolding();
        EXPECT_EQ(TextAt(body + "/Countdown"), "3");
        // The button's body sinks by 12 units while it is held.
        EXPECT_EQ(At(body).Position(), rest - Vec2(0, 12));
        Wait(2.4s);
        // After 2.4 of 3 seconds 0.6 s are left, which the countdown rounds up to 1.
        EXPECT_EQ(TextAt(body + "/Countdown"), "1");
        interrupt();
        Wait(0.3s);
        // The progress of 0.8 drains at 2 a second: 0.3 s later 0.2 is left, and after 0.4 s it is
        // empty. The icon comes back only then, so the check 0.2 s further on finds it.
        EXPECT_NEAR(HoldProgress(), 0.2f, 0.05f);
        EXPECT_FALSE(IsShown(body + "/Icon"));
        Wait(0.2s);
        EXPECT_TRUE(IsShown(body + "/Icon"));
        EXPECT_EQ(At(body).Position(), rest);
        // Ends the press before the next round. After the loss of focus the finger is still down
        // as far as the test is concerned.
        Release({10, 10});
    }
    Send({PlatformEvent::Kind::FocusGained});

    // One frame adds at most 0.1 s to a hold. A frame that lasts 5 seconds therefore gives 0.1 / 3
    // of the progress instead of finishing the hold at once.
    Headless().Device.FrameSeconds = 5;
    StartHolding();
    EXPECT_NEAR(HoldProgress(), 0.1f / 3, 1e-4f);
}

TEST_F(ParentsAreaTest, AnInAppUpdateShowsItsProgressOnBothPages)
{
    FakeUpdater updater;
    Headless().Device.Updater = &updater;
    Launch({Optional, "2.0", Link});
    HoldFor(3.1s);
    Answer(true);
    // The test calls the store's callbacks itself, so no time has to pass between the progress and
    // the end.
    updater.Progress(0.4f);
    EXPECT_FALSE(IsShown(HoldButton));
    EXPECT_EQ(TextAt("Update/Safe/Panel/Progress"), "40%");
    updater.Done(true);
    EXPECT_TRUE(IsShown(HoldButton));
    EXPECT_FALSE(IsShown("Update/Safe/Panel/Progress"));

    PressBack();
    OpenParents();
    const std::string label = std::string(UpdateButton) + "/Body/Label";
    EXPECT_EQ(TextAt(label), "Update · 2.0");
    TapOn(UpdateButton);
    EXPECT_EQ(TextAt(label), "Update · 0%");
    EXPECT_FALSE(At(UpdateButton).Get<Button>().IsInteractable());
    // The label is made anew when the language changes, even in the middle of an update.
    Locales::Select("de");
    EXPECT_THAT(TextAt(label), Not(HasSubstr("Update")));
    Offer({});
    EXPECT_FALSE(IsShown(UpdateButton));
}

TEST_F(ParentsAreaTest, EveryQuestionOffersItsProductOnceAmongDifferentPositiveNumbers)
{
    Launch();
    std::set<int> products, places;
    for (int question = 0; question < 300; ++question) {
        // Hiding the gate and showing it again draws a new question, which saves 300 trips through
        // the menu.
        At(Gate).SetActive(false);
        At(Gate).SetActive(true);
        std::set<int> answers;
        for (int i = 0; i < 6; ++i) {
            answers.insert(AnswerOn(i));
            if (AnswerOn(i) == Product())
                places.insert(i);
        }
        // Six entries in the set mean that no answer is doubled, and the smallest being above zero
        // covers all the others.
        ASSERT_TRUE(answers.size() == 6 && *answers.begin() > 0 && answers.count(Product()));
        products.insert(Product());
    }
    // Over 300 questions the extremes must turn up, 9 and 81 (9 × 9), and the right answer must
    // have stood in each of the six places.
    EXPECT_EQ(*products.begin(), 9);
    EXPECT_EQ(*products.rbegin(), 81);
    EXPECT_EQ(places.size(), 6u);
}

TEST_F(ParentsAreaTest, AMistakeLocksTheGateForThreeSecondsAndARightAnswerForgivesIt)
{
    Launch();
    // The second visit proves that the right answer cleared the count. Otherwise its mistake would
    // be the second one and would shut the gate.
    for (int visit = 0; visit < 2; ++visit) {
        OpenGate();
        Answer(false);
        // Falls within the lock, so even the right answer does nothing.
        Answer(true);
        PressBack();
        OpenGate();
        // With the half seconds after three taps this comes to 2.7 s since the mistake, and
        // closing the gate has not cut the lock short. The next 0.3 s end it.
        Wait(1.2s);
        EXPECT_TRUE(IsLocked());
        Wait(0.3s);
        Answer(true);
        EXPECT_TRUE(IsShown("Parents"));
        PressBack();
    }
}

TEST_F(ParentsAreaTest, ASecondMistakeShutsTheGateForAMinute)
{
    Launch();
    OpenGate();
    Answer(false);
    Wait(3s);
    // Waiting out the lock with the gate open does not clear the count, so in the second round a
    // single mistake shuts the gate again.
    for (int closure = 0; closure < 2; ++closure) {
        Answer(false);
        EXPECT_FALSE(IsShown(Gate) || IsShown("Parents"));
        OpenGate();
        // Two taps of half a second and 58.5 s make 59.5 s since the mistake, just short of the
        // minute. One second more is past it.
        Wait(58.5s);
        EXPECT_TRUE(IsLocked());
        Wait(1s);
        EXPECT_FALSE(IsLocked());
    }

    // Opening it more than a minute after the last mistake starts the count afresh.
    PressBack();
    OpenGate();
    Answer(false);
    EXPECT_TRUE(IsShown(Gate));
}

TEST_F(ParentsAreaTest, VolumeLanguageAndOpenAllWorkAtOnceAndSurviveARestart)
{
    Launch();
    OpenParents();
    EXPECT_FALSE(IsShown(UpdateButton) || IsShown(RateButton));
    const Ref<Image> speaker = At(Rows + "Sound/Badge/Icon").Get<Image>();
    // Dragging the handle far to the left turns the sound off. The tap below lands on the middle
    // of the slider and sets the volume to a half.
    Drag(At(Rows + "Sound/Slider/Track/Span/Handle").WorldCenter(), {0, 500});
    EXPECT_EQ(speaker->GetSprite()->Name(), "ui/sound-off");
    TapOn(Rows + "Sound/Slider");
    EXPECT_EQ(speaker->GetSprite()->Name(), "ui/sound-on");

    TapOn(Rows + "OpenAll/Switch");
    TapOn(Rows + "Language/Dropdown");
    ASSERT_EQ(Dropdown::FindOpen()->Options().size(), 18u);
    // The open list hangs in an overlay under the root, not under its row, and the third entry is
    // German.
    Tap(Root().Find("DropdownOverlay")->FindAllBelow<ScrollView>().at(0)->Content().Child(2));

    const auto expectSettings = [&] {
        EXPECT_NEAR(Audio::MasterVolume(), 0.5f, 0.01f);
        EXPECT_TRUE(UIGameService::Instance()->IsSceneUnlocked(UIGameService::Instance()->Scenes().back()));
        EXPECT_EQ(TextAt("Parents/Safe/Stack/Panel/Title"), "Für Eltern");
        EXPECT_EQ(TextAt(Rows + "Language/Dropdown/Caption/Name"), "Deutsch");
    };
    expectSettings();
    TapOn("Parents/Safe/Stack/Panel/Close");
    EXPECT_THAT(Headless().StoredPreferences.value(), HasSubstr("settings_sound_volume"));

    // This run has only the stored preferences to go by, so the same checks now prove that the
    // settings were saved.
    Launch();
    OpenParents();
    expectSettings();
}

TEST_F(ParentsAreaTest, OpeningTheParentsPageCallsALostServerAgain)
{
    Network.IsDown = true;
    // Launch would wait in vain for an update check here. The first attempt comes at the start,
    // and the second must come from the page, long before the next regular try.
    StartGame();
    Wait(1s);
    OpenParents();
    EXPECT_EQ(Network.AttemptTimes.size(), 2u);
}

TEST_F(ParentsAreaTest, AReviewIsAskedForAfterFiveScenesAndThenEverySixtyDays)
{
    FakeReview review;
    Headless().Device.Review = &review;
    Headless().Device.StartTime = 1'800'000'000;
    Launch();
    // Moves the clock on by some days, opens the page and returns the number of requests so far.
    // The prompt must not come in the first 0.8 s, but within the 0.4 s after that. The rate
    // button is tapped on every visit and must not count as a request.
    const auto requestsAfterVisit = [&](int daysLater) {
        Headless().Device.StartTime += daysLater * 24 * 60 * 60;
        const int before = review.Requests;
        OpenParents();
        Wait(0.8s);
        EXPECT_EQ(review.Requests, before);
        Wait(0.4s);
        TapOn(RateButton);
        PressBack();
        return review.Requests;
    };
    const auto& scenes = UIGameService::Instance()->Scenes();
    for (int i = 0; i < 4; ++i)
        ProgressService::MarkSceneCollected(scenes[i]->Key());
    EXPECT_EQ(requestsAfterVisit(0), 0);
    ProgressService::MarkSceneCollected(scenes[4]->Key());
    EXPECT_EQ(requestsAfterVisit(0), 1);
    // The 59 days run from the last request. The next visit adds one day and makes it 60, which is
    // enough.
    EXPECT_EQ(requestsAfterVisit(59), 1);
    EXPECT_EQ(requestsAfterVisit(1), 2);
    EXPECT_EQ(review.Visits, 4);
}

} // namespace
