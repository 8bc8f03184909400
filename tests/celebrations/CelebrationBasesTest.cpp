/*
 * Tests what MagicCelebration gives to its games, through Probe, a bare subclass that opens up the
 * inherited members and records the calls it gets. Make builds a probe from JSON fields without
 * starting it, so that a test can still resolve its pictures. Start then calls Init and steps
 * once, after which the stage can be measured and played. Claims and finishes are counted apart,
 * because a celebration ends in one or the other.
 */
#include "celebrations/MagicCelebration.h"
#include "core/pools/PoolService.h"
#include "core/progress/ProgressService.h"
#include "engine/canvas/RawImage.h"
#include "engine/scene/FieldList.h"
#include "game/PuzzleScene.h"
#include "support/Play.h"
#include "ui/UIGui.h"
#include "ui/widgets/UITapHint.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using testing::ElementsAre;

// The least game that there can be. Only presses on the right half of its stage are hits.
class Probe final : public MagicCelebration {
public:
    using MagicCelebration::AcrossSeen, MagicCelebration::SeenSpan;
    using MagicCelebration::ClaimReward, MagicCelebration::ClearOfHud, MagicCelebration::Finish;
    using MagicCelebration::HudRect, MagicCelebration::LaunchSpecial, MagicCelebration::MakeHoverSlots;
    using MagicCelebration::ScreenTop, MagicCelebration::ToWorld;

    void ListFields(FieldList& fields) override
    {
        MagicCelebration::ListFields(fields);
        fields.Add("Background", Background);
        fields.Add("Figures", Figures);
    }

    Ref<Sprite> Background;
    Sprites Figures;
    // Which figures survived the last compaction, or empty if no such list was given.
    std::optional<std::vector<bool>> Kept;
    int Releases = 0;

private:
    Ref<Sprite> StageBackground() const override { return Background; }
    // Anchors the hint to the middle of the stage, so hint tests need no pieces.
    void OnStart() override { SetHint(MakeAnchor(Center()), false); }
    void Tick(float) override {}
    bool IsHit(Vec2 at) override { return at.x > Center().x; }
    void OnRelease(Vec2) override { ++Releases; }

    void OnSecretFieldCompacted(std::string_view, const std::vector<bool>* kept) override
    {
        Kept = kept ? std::optional(*kept) : std::nullopt;
    }
};

struct CelebrationBases : Play {
    Probe& Make(const std::string& fields = R"("Background": "cards/farm")")
    {
        Probe& probe = Sight::Gui().Parent()->CreateChild("Test_Probe").Add<Probe>();
        // The two effect templates come first, so a test passes just its own members, without
        // braces.
        Set(probe, R"({ "_rewardRevealTemplate": "Effects/RewardReveal", "_popEffectTemplate": "Effects/Pop", )" +
                       fields + "}");
        probe.Finished.Subscribe(Listener, [this] { ++Finishes; });
        return probe;
    }

    Probe& Start(Probe& probe)
    {
        // The claim callback goes in here, while Finished was subscribed in Make, so fields can be
        // changed or resolved between the two.
        probe.Init(Dot, false, [this] { ++Claims; }, {});
        Step();
        return probe;
    }

    static void Set(Probe& probe, const std::string& json)
    {
        const nlohmann::ordered_json values = FieldValue::Parse(json, "probe");
        ReadField(FieldValue(values, "probe"), probe);
    }

    static bool IsHinting(const Probe& probe) { return !!Sight::FirstActive<UITapHint>(probe.GetNode()); }

    Ref<Sprite> Dot = Sprite::Load("fx/dot");
    Ref<Sprite> Star = Sprite::Load("fx/star");
    Ref<Sprite> Ring = Sprite::Load("fx/ring");
    int Claims = 0;
    int Finishes = 0;
};

TEST_F(CelebrationBases, SlotsThatFindNoPictureAreDroppedOrFallBackOnTheScenesOwn)
{
    // The position in this list is the slot number given to the finder: slot 0 is the background
    // and slots 1 to 3 are the three figures.
    const std::string slots = R"("Figures": [null, null, null], "_secretSprites": [
        { "Field": "Background", "IsScene": true }, { "Field": "Figures", "Index": 0 },
        { "Field": "Figures", "Index": 1 }, { "Field": "Figures", "Index": 2 }])";
    Probe& some = Make(slots);
    // Only slot 2, the middle figure, finds a picture. The background takes the scene's picture,
    // Ring, and the other two figures are dropped, so Kept reads false, true, false.
    some.ResolveSecretSprites([this](int slot) { return slot == 2 ? Star : nullptr; }, {Dot}, Ring);
    EXPECT_EQ(some.Background, Ring);
    EXPECT_THAT(some.Figures, ElementsAre(Star));
    EXPECT_EQ(some.Kept, (std::vector{false, true, false}));

    Probe& none = Make(slots);
    // With no figure found, the whole list is replaced by the fallback pictures, and no kept list
    // is reported.
    none.ResolveSecretSprites([](int) { return nullptr; }, {Dot, Ring}, Ring);
    EXPECT_THAT(none.Figures, ElementsAre(Dot, Ring));
    EXPECT_FALSE(none.Kept);

    // In turn: an unknown field, an index past the end of an empty list, an index on a field that
    // is not a list, and a field that holds no picture.
    for (const std::string bad : {R"("Field": "Nowhere")", R"("Field": "Figures", "Index": 0)",
                                  R"("Field": "Background", "Index": 0)", R"("Field": "_idleToHint")"}) {
        Probe& probe = Make(R"("_secretSprites": [{)" + bad + "}]");
        EXPECT_THROW(probe.ResolveSecretSprites([](int) { return nullptr; }, {}, Ring), ContentError) << bad;
        probe.GetNode().Destroy();
    }
}

TEST_F(CelebrationBases, TheStageFitsItsPictureToAnyScreenAndFollowsARotation)
{
    struct Case {
        const char* Picture;
        Vec2 Screen, BottomLeft, TopRight;
        float ScreenTop;
    };
    // World units follow the screen's shape. At 400 x 300 the world is 1920 x 1440, so a stage
    // 1080 high leaves 180 below it. At 585 x 270 it is 2340 x 1080, which leaves 210 on either
    // side. The square picture lets the stage grow to the full 1440.
    for (const Case& c : {Case{"cards/farm", {400, 300}, {0, 180}, {1920, 1260}, 1080},
                          Case{"cards/farm", {585, 270}, {210, 0}, {2130, 1080}, 1080},
                          Case{"fx/dot", {400, 300}, {0, 0}, {1920, 1440}, 1440}}) {
        Headless().SetSize(c.Screen.x, c.Screen.y);
        Step();
        Probe& probe = Start(Make(std::string(R"("Background": ")") + c.Picture + '"'));
        EXPECT_NEAR(probe.ScreenTop(), c.ScreenTop, 0.1);
        EXPECT_LT(Distance(probe.ToWorld({0, 0}), c.BottomLeft), 0.1);
        EXPECT_LT(Distance(probe.ToWorld({1920, c.ScreenTop}), c.TopRight), 0.1);

        // The probe is already running, so it has to refit by itself. The world is now 1440 x
        // 1920, and the middle of the stage's right edge belongs at 1440, 960.
        Headless().SetSize(300, 400);
        Step();
        EXPECT_LT(Distance(probe.ToWorld({1920, c.ScreenTop / 2}), {1440, 960}), 0.1);
    }
}

TEST_F(CelebrationBases, HeldUprightTheCardGrowsToThePlayAndKeepsOffTheButtons)
{
    Headless().SetSize(270, 480);
    Step();
    Node& bank = Root().CreateChild("Bank");
    bank.SetAnchor({0, 0});
    bank.SetPivot({0, 0});
    bank.SetSize({1080, 500});
    UIGui::Instance()->PlaceOverBank(bank, true);
    // The play takes up 0.25 to 0.75 of the stage, from 480 to 1440. Those 960 units are enlarged
    // to the screen's 1080, a scale of 1.125.
    Probe& probe = Start(Make(R"("Background": "cards/farm", "_playSpan": [0.25, 0.75])"));
    EXPECT_NEAR(probe.ToWorld({480, 0}).x, 0, 0.1);
    EXPECT_NEAR(probe.ToWorld({1440, 0}).x, 1080, 0.1);
    const Rectangle hud = probe.HudRect();
    // The buttons' rectangle is in stage units, so it must lie wholly below 0 or above the stage's
    // top.
    EXPECT_TRUE(hud.Top() <= 0 || hud.y >= probe.ScreenTop()) << hud.y << " to " << hud.Top();
    EXPECT_LE(probe.ToWorld({0, probe.ScreenTop()}).y, 1920.1f);

    bank.SetSize({1080, 1600});
    UIGui::Instance()->PlaceOverBank(bank, true);
    Step();
    // A bank of 1600 leaves just 320 of the 1920 free, too little for the card, so the card is
    // centred on the screen and overlaps the buttons.
    EXPECT_NEAR(probe.ToWorld({0, 0}).y, 960 - probe.ScreenTop() * 1.125f / 2, 0.1) << "nowhere else to go";
    // Nothing is moved off the buttons to a part of the stage that is not seen.
    const Rectangle over = probe.HudRect();
    // The point is near the left end of the buttons, yet it has to move up rather than sideways.
    EXPECT_GT(probe.ClearOfHud({over.x + 60, over.Center().y}, 50).y, over.Top());
}

TEST_F(CelebrationBases, WhatSpreadsAcrossTheStageSpreadsAcrossThePartOnTheScreen)
{
    for (const bool isUpright : {false, true}) {
        SCOPED_TRACE(isUpright ? "upright" : "landscape");
        Headless().SetSize(isUpright ? 270 : 480, isUpright ? 480 : 270);
        Step();
        Probe& probe = Start(Make(R"("Background": "cards/farm", "_playSpan": [0.25, 0.75])"));
        // Upright, only the play span of the stage is on the screen; in landscape the full width
        // is.
        const Vec2 seen = isUpright ? Vec2(480, 1440) : Vec2(0, 1920);
        EXPECT_LT(Distance(probe.SeenSpan(), seen), 0.1f);
        // The margin comes off both ends: 480 to 1440 becomes 580 to 1340.
        EXPECT_LT(Distance(probe.SeenSpan(100), seen + Vec2(100, -100)), 0.1f);
        // Something wider than the part on the screen keeps to its middle.
        EXPECT_LT(Distance(probe.SeenSpan(1000), Vec2(960)), 0.1f);

        const Rectangle area{0.1f, 0.2f, 0.8f, 0.6f};
        if (isUpright) {
            const Rectangle across = probe.AcrossSeen(area);
            // The area is squeezed into the visible shares 0.25 to 0.75: it starts at 0.25 + 0.1 x
            // 0.5 = 0.3, and its width of 0.8 becomes 0.4. Its height is left alone.
            EXPECT_NEAR(across.x, 0.3f, 1e-4f);
            EXPECT_NEAR(across.width, 0.4f, 1e-4f);
            EXPECT_EQ(across.y, area.y);
            EXPECT_EQ(across.height, area.height);
        } else {
            // Where the whole width shows, nothing moves by so much as a rounding.
            EXPECT_EQ(probe.AcrossSeen(area), area);
            EXPECT_EQ(probe.SeenSpan(100), Vec2(100, 1820));
        }
        // Clears this probe away before the next turn changes the screen.
        probe.GetNode().Destroy();
        Step();
    }
}

TEST_F(CelebrationBases, WithoutAPictureOfItsOwnAGameCoversTheScreenWithTheScenesPictureBlurred)
{
    // Held upright, the picture alone; a wide screen keeps the whole of the scene behind the game, tray and all.
    for (const bool isUpright : {false, true}) {
        const Vec2 screen = isUpright ? Vec2(270, 480) : Vec2(480, 270);
        Headless().SetSize(screen.x, screen.y);
        const PuzzleScene& scene = OpenScene("farm");
        const auto corners = scene.Picture().WorldCorners();
        // Two opposite corners divided by the root's size give the picture's place in shares of
        // the screen, which can be compared with texture coordinates.
        const Rectangle picture = Rectangle::FromCorners(corners[0] / Root().Size(), corners[2] / Root().Size());
        Probe& probe = Start(Make("\"Background\": null"));
        Wait(0.5s);

        const Rectangle uv = Sight::FirstActive<RawImage>(probe.GetNode())->UvRect();
        // The texture rectangle may be upside down, with a negative height, so its vertical ends
        // are put in order first.
        const Rectangle shown =
            Rectangle::FromCorners({uv.x, std::min(uv.y, uv.Top())}, {uv.Right(), std::max(uv.y, uv.Top())});
        probe.GetNode().Destroy();
        Step();
        if (!isUpright) {
            EXPECT_EQ(shown, (Rectangle{0, 0, 1, 1}));
            continue;
        }
        // Without a gap below the picture, the checks that the tray is left out would prove
        // nothing.
        ASSERT_GT(picture.y, 0) << "a tray below the picture";
        EXPECT_GE(shown.x, picture.x);
        EXPECT_LE(shown.Right(), picture.Right());
        EXPECT_GE(shown.y, picture.y);
        EXPECT_LE(shown.Top(), picture.Top());
        // Shares times the screen's size give pixels, so this compares the cut-out's shape with
        // the screen's and rules out stretching.
        EXPECT_NEAR(shown.width * screen.x / (shown.height * screen.y), screen.x / screen.y, 0.01)
            << "in the screen's shape";
    }
}

TEST_F(CelebrationBases, ThingsKeepOffTheButtonsAndHoverInRows)
{
    Probe& probe = Start(Make());
    const Rectangle hud = probe.HudRect();
    EXPECT_EQ(probe.ClearOfHud({900, 500}, 100), Vec2(900, 500));
    // The point is under the buttons' middle but too close to them for a radius of 100, so it
    // moves right until it is exactly 100 past their edge.
    EXPECT_LT(Distance(probe.ClearOfHud({hud.Center().x, 970}, 100), {hud.Right() + 100, 970}), 0.1);
    // No place has room for a radius of 1000, so the point stays where it was.
    EXPECT_EQ(probe.ClearOfHud(hud.Center(), 1000), hud.Center());

    const std::vector<Vec2> slots = probe.MakeHoverSlots(5, true);
    ASSERT_EQ(slots.size(), 5u);
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_NEAR(slots[i].y, i < 3 ? 0.39 : 0.69, 0.046);
}

TEST_F(CelebrationBases, ACelebrationEndsOnce)
{
    // A Ref rather than a plain reference, because the probe is destroyed when it finishes and the
    // Ref then tests as false.
    const Ref<Probe> finished = Start(Make());
    finished->Finish(1.2f);
    // The second call must not cut the first one's delay short: nothing at 1.1 s, one finish by
    // 1.3 s.
    finished->Finish(0);
    Wait(1.1s);
    EXPECT_EQ(Finishes, 0);
    Wait(0.2s);
    EXPECT_EQ(Finishes, 1);
    EXPECT_FALSE(finished);

    Probe& claimed = Start(Make());
    claimed.ClaimReward();
    claimed.ClaimReward();
    // A claimed celebration does not finish as well, so Finishes still holds the one from the
    // first probe.
    claimed.Finish(0);
    Wait(1s);
    EXPECT_EQ(Claims, 1);
    EXPECT_EQ(Finishes, 1);
}

TEST_F(CelebrationBases, TheRewardIsRevealedOnceAndOnlyToAChildWhoTouchedTheGame)
{
    Probe& probe = Start(Make());
    const int handedOut = PoolService::HandedOutCount();
    // Nobody has touched the stage yet, so this must neither play the sound nor start a reveal.
    probe.LaunchSpecial({300, 300});
    EXPECT_EQ(CountOfSound(SoundService::Sound::Reward), 0);

    // This lands on the left half and is no hit, but any touch is enough to allow the reward.
    Tap(Vec2(300, 300));
    probe.LaunchSpecial({300, 300});
    probe.LaunchSpecial({300, 300});
    Wait(1.4s);
    // The claim comes between 1.4 s and 1.6 s after the launch, and the second launch adds none.
    EXPECT_EQ(Claims, 0);
    Wait(0.2s);
    EXPECT_EQ(Claims, 1);
    EXPECT_EQ(CountOfSound(SoundService::Sound::Reward), 1);
    Wait(1.5s);
    // The pooled parts of the reveal outlast the claim, so they are counted only after a further
    // wait.
    EXPECT_EQ(PoolService::HandedOutCount(), handedOut);
}

TEST_F(CelebrationBases, OnlyAHitAnswersTheHintWhichComesBackAfterIdling)
{
    Probe& probe = Start(Make());
    // The left half is a miss, so the hint stays until the tap at 1500.
    Tap(Vec2(300, 300));
    EXPECT_TRUE(IsHinting(probe));
    Tap(Vec2(1500, 300));
    EXPECT_TRUE(ProgressService::IsHintShown("Probe"));
    Wait(3s);
    // This miss must not restart the idle time. The hint is still away 3 s after the hit and back
    // about 4.1 s after it.
    Tap(Vec2(300, 300));
    EXPECT_FALSE(IsHinting(probe));
    Wait(1.1s);
    EXPECT_TRUE(IsHinting(probe));
}

TEST_F(CelebrationBases, TheNewestFingerPlaysAndAPauseLetsItGoOnce)
{
    Probe& probe = Start(Make());
    Press({500, 300}, 0);
    // The second finger takes over, so lifting the first is not reported as a release.
    Press({900, 300}, 1);
    Release({500, 300}, 0);
    EXPECT_EQ(probe.Releases, 0);
    Send({PlatformEvent::Kind::Paused});
    Send({PlatformEvent::Kind::Resumed});
    // The pause has already let go for this finger, so lifting it must not count again.
    Release({900, 300}, 1);
    EXPECT_EQ(probe.Releases, 1);
}

} // namespace
