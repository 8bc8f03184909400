/*
 * Checks small interface components, each built from a template and driven by touches and counted
 * frames. Many cases stop a component in the middle of its motion, by hiding the node or turning
 * the screen, because it must then give back the pose that the template set and not keep the one
 * it had reached.
 */
#include "core/sound/SoundService.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "support/TreeTest.h"

namespace {

using Widgets = TreeTest;

TEST_F(Widgets, AButtonSinksWhileHeldAndClicksOnlyForAPlainRelease)
{
    for (const std::string feel :
         {R"("UIPressButton": {"_content": "Body"})", R"("UIToyButton": {"_body": "Body", "_edge": "Edge"})"}) {
        Node& button = Build(R"({"name": "Go", "size": 200, "components": {"Image": {}, "Button": {}, )" + feel +
                             R"(}, "children": [{"name": "Edge", "components": {"Image": {}}}, {"name": "Body"}]})");
        int clicks = 0;
        // A click is counted by the sound it plays. The button owns the subscription, so the count
        // ends with it.
        SoundService::Played().Subscribe(button, [&] { ++clicks; });
        const float rest = button.Find("Body")->WorldCenter().y;
        const auto isSunk = [&] { return button.Find("Body")->WorldCenter().y < rest - 10; };

        Press(Middle);
        EXPECT_TRUE(isSunk());
        Release(Middle);
        EXPECT_FALSE(isSunk());

        // From here on each press ends in another way than a plain release on the button: dragged
        // off, lost, or cut short by hiding the node.
        Drag(Middle, {0, 0});
        Press(Middle);
        Send({PlatformEvent::Kind::PointerLost});
        EXPECT_FALSE(isSunk());
        Press(Middle);
        button.SetActive(false);
        button.SetActive(true);
        EXPECT_FALSE(isSunk());

        button.Get<Button>().SetInteractable(false);
        Press(Middle);
        EXPECT_FALSE(isSunk());
        Release(Middle);
        // Only the very first press and release counts.
        EXPECT_EQ(clicks, 1);
        // Clears the middle of the screen for the other kind of button.
        button.Destroy();
    }
}

TEST_F(Widgets, ATappedSwitchSlidesOverInAnEighthOfASecond)
{
    Node& toggle = Build(R"({"name": "Switch", "children": [{"name": "Knob"}],
        "components": {"Image": {}, "Toggle": {}, "UISwitch": {"_knob": "Knob", "_track": "."}}})");
    Tap(toggle);
    Step(3);
    EXPECT_NEAR(toggle.Child(0).AnchorMin().x, 0.55f, 0.01f);
    Step(4);
    // Exactly 1, so the slide has ended on its target and not just near it.
    EXPECT_EQ(toggle.Child(0).AnchorMin().x, 1);
    EXPECT_EQ(toggle.Get<Image>().GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(Widgets, SlicedBordersNeverOverlapAndACapsulesFillItsHeight)
{
    // The borders are 32 wide, so two of them take 64. At a height of 40 they must shrink by 64 /
    // 40 = 1.6; at 100 they fit as they are. A capsule's borders have to fill the height, so they
    // grow: 64 / 100 = 0.64.
    Sprite sprite("Round", nullptr, {0, 0, 80, 80}, Vec2(0.5f), 1, Vec4(32));
    const std::tuple<std::string, float, float> cases[] = {
        {"false", 40, 1.6f}, {"false", 100, 1}, {"true", 100, 0.64f}};
    for (const auto& [capsule, height, multiplier] : cases) {
        Node& node =
            Build(R"({"name": "Plate", "components": {"Image": {}, "UISliced": {"_capsule": )" + capsule + "}}}");
        node.Get<Image>().SetSprite(sprite);
        node.SetSize({200, height});
        EXPECT_FLOAT_EQ(node.Get<Image>().PixelsPerUnitMultiplier(), multiplier);
    }
}

TEST_F(Widgets, AFrameIsScaledIntoItsRoom)
{
    Node& room = Build(R"({"name": "Room", "components": {"UIFitFrame": {"_frame": "Frame"}},
        "children": [{"name": "Frame", "size": [400, 200]}]})");
    room.SetSize({1000, 300});
    // A room without width must leave the scale alone. It stays at the smaller of 1000 / 400 and
    // 300 / 200, which is 1.5.
    room.SetSize({0, 300});
    EXPECT_EQ(room.Child(0).Scale(), Vec2(1.5f));
}

TEST_F(Widgets, AttentionJumpsOnTimeAndGivesItsShapeBack)
{
    // A breath scale of 1 keeps the breathing from changing the size, so only the jumps show.
    Node& node = Build(R"({"name": "Play", "scale": 2, "components": {"UIAttention": {"_breathScale": 1}}})");
    Step(17);
    EXPECT_EQ(node.Scale(), Vec2(2));
    Step(22 + 144); // to the middle of the second jump
    // The jump multiplies the node's own scale: 2 * 1.09 = 2.18.
    EXPECT_TRUE(IsNear(node.Scale(), Vec2(2.18f)));
    Step(3);
    EXPECT_LT(node.Rotation(), -1);
    // Hidden in the middle of a jump, the node has to return to its own scale and rotation.
    node.SetActive(false);
    EXPECT_EQ(node.Scale(), Vec2(2));
    EXPECT_EQ(node.Rotation(), 0);
}

TEST_F(Widgets, BobbingAndPulsingStayInBoundsHoweverOftenTheyRestart)
{
    Node& node = Build(R"({"name": "Glow", "components": {"Image": {}, "UIBob": {}, "UIPulse": {}}})");
    Vec2 greatest(0);
    for (int frame = 0; frame < 300; ++frame) {
        // Hides the node on every twentieth frame, 15 times in all. If a restart took the moved
        // pose for the resting one, the excess would add up and show in the greatest values.
        node.SetActive(frame % 20 != 0);
        Step();
        greatest = {std::max(greatest.x, node.Scale().x), std::max(greatest.y, node.Position().y)};
    }
    EXPECT_TRUE(IsNear(greatest, {1.25f, 20}, 0.02f));
}

TEST_F(Widgets, BobbingAndPulsingRestWhereTheScreenTurnedBackPutsThem)
{
    // An upright look that moves the node, and one that changes only how far it bobs.
    for (const std::string upright :
         {R"("position": [0, 300], "scale": 2)", R"("components": {"UIBob": {"_amplitude": 40}})"}) {
        Node& node =
            Build(R"({"name": "Glow", "position": [0, -100], "components": {"Image": {}, "UIBob": {"_amplitude": 20},
            "UIPulse": {}}, "upright": {)" +
                  upright + "}}");
        for (int turn = 0; turn < 6; ++turn) {
            // Lets the node move away from its rest, so that each turn of the screen meets it in
            // mid-motion.
            Step(7);
            // Even turns make the screen upright and odd ones wide. The last is turn 5, so the
            // wide look's position and scale are expected below.
            Headless().SetSize(turn % 2 ? 1920 : 1080, turn % 2 ? 1080 : 1920);
        }
        Step();
        node.SetActive(false);
        EXPECT_EQ(node.Position(), Vec2(0, -100)) << upright;
        EXPECT_EQ(node.Scale(), Vec2(1)) << upright;
        node.Destroy();
    }
}

TEST_F(Widgets, ASoftAppearanceWaitsForItsDelayAndAlwaysEndsFullyShown)
{
    Node& node = Build(R"({"name": "Late", "components": {"UISoftAppear": {"_delay": 0.5}}})");
    // Ends just before the delay of half a second is over.
    Step(29);
    EXPECT_EQ(node.Get<CanvasGroup>().Alpha(), 0);
    Step(22);
    EXPECT_NEAR(node.Get<CanvasGroup>().Alpha(), 0.707f, 0.01f);
    // Hiding the node during its appearance must not leave it at a passing scale.
    node.SetActive(false);
    EXPECT_EQ(node.Scale(), Vec2(1));

    // Without a duration there is no time to divide by, and the node has to be fully shown after
    // one frame.
    Node& sudden = Build(R"({"name": "Sudden", "components": {"UISoftAppear": {"_duration": 0}}})");
    Step();
    EXPECT_EQ(sudden.Get<CanvasGroup>().Alpha(), 1);
}

TEST_F(Widgets, ConfettiStartsPieceByPieceAndIsReused)
{
    Node& spawner = Build(R"({"name": "Confetti", "size": 1000,
        "components": {"UIConfettiSpawner": {"_shapes": [null]}}})");
    const std::vector<Image*> pieces = spawner.FindAllBelow<Image>();
    ASSERT_EQ(pieces.size(), 12u);
    EXPECT_EQ(pieces[7]->GetNode().Size(), Vec2(52));
    Step(78); // half of the first piece's fall
    // The spawner spans 460 to 1460 across, so the first piece falls 40 units inside its left
    // edge.
    EXPECT_TRUE(IsNear(pieces[0]->GetNode().WorldCenter(), Middle - Vec2(460, 0), 1));
    // The pieces start one after another: by now four are on their way, and the fifth has yet to
    // begin.
    EXPECT_TRUE(pieces[3]->IsEnabled());
    EXPECT_FALSE(pieces[4]->IsEnabled());

    spawner.SetActive(false);
    Step();
    EXPECT_EQ(spawner.ChildCount(), 0);
    spawner.SetActive(true);
    const std::vector<Image*> again = spawner.FindAllBelow<Image>();
    // Compares pointers in any order, and the lengths too: the very same images must come back,
    // with none added.
    EXPECT_TRUE(std::is_permutation(pieces.begin(), pieces.end(), again.begin(), again.end()));
}

} // namespace
