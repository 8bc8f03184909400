/*
 * Sends presses, moves, keys and interruptions through the input system and checks which node
 * receives them and in what order. Pressable and Draggable append words to one story string owned
 * by the fixture, so the order across several nodes can be compared as a single text. Told hands
 * that text over and clears it, which lets a test check one gesture after another.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/DrawingLayer.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/canvas/RectClip.h"
#include "support/TreeTest.h"

namespace {

using Kind = PlatformEvent::Kind;

// Writes down what it is told.
struct Pressable : Component, IPressHandler, IClickHandler {
    explicit Pressable(std::string& story) : Story(story) {}

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent& event) override { Note(event.IsDragging ? "up-dragging" : "up"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

    void Note(const std::string& what)
    {
        Story += what + " ";
        // Runs after the word is written, because Then may destroy the node that this handler
        // belongs to.
        if (Then)
            Then(what);
    }

    std::string& Story;
    std::function<void(const std::string&)> Then;
};

struct Draggable : Component, IDragHandler {
    explicit Draggable(std::string& story) : Story(story) {}

    void OnBeginDrag(const PointerEvent&) override { Story += "begin "; }
    // Moves the node but writes nothing, so the story does not depend on how many moves a drag is
    // split into.
    void OnDrag(const PointerEvent& event) override { GetNode().Move(event.Delta); }
    void OnEndDrag(const PointerEvent&) override { Story += "end "; }

    std::string& Story;
};

struct Pointers : TreeTest {
    static Node& Box(Node& parent, Vec2 position = Vec2(0), float size = 200)
    {
        Node& node = parent.CreateChild("Box");
        node.SetPosition(position);
        node.SetSize(Vec2(size));
        // The image gives the node something that a press can hit.
        node.Add<Image>();
        return node;
    }

    std::string Told() { return std::exchange(Story, ""); }

    std::string Story;
};

TEST_F(Pointers, APressClimbsToItsHandlerAndClicksOnlyWhenReleasedOverIt)
{
    Node& button = Box(Root());
    button.Add<Pressable>(Story);
    Box(button, {150, 0});

    // The button ends 100 from Middle and the child reaches from 50 to 250, so this tap hits the
    // child alone and has to climb to the button's handler.
    Tap(Middle + Vec2(200, 0));
    EXPECT_EQ(Told(), "down up click ");
    Drag(Middle, {10, 10});
    EXPECT_EQ(Told(), "down exit up ");
    Drag({10, 10}, Middle);
    EXPECT_EQ(Told(), "");

    Headless().SetSize(960, 540);
    Step();
    Tap(button);
    EXPECT_EQ(Told(), "down up click ");
}

TEST_F(Pointers, TheTopmostHitFollowsOrderTransformsClipsGroupsAndLayers)
{
    Node& back = Box(Root(), Vec2(0), 800);
    Node& frame = Box(Root());
    Node& child = Box(frame, {150, 0});
    const Vec2 overhang = Middle + Vec2(200, 0);
    EXPECT_EQ(HitTest::TopmostAt(overhang), &child);
    EXPECT_EQ(HitTest::TopmostAt(Middle), &frame);

    // Each change must uncover the back box and, once undone, bring the child back, so that no
    // case affects the next. At 200 from Middle the child sticks out of its frame, which is why
    // turning or clipping the frame hides it there.
    const auto expectHiddenWhile = [&](auto hide) {
        hide(true);
        EXPECT_EQ(HitTest::TopmostAt(overhang), &back);
        hide(false);
        EXPECT_EQ(HitTest::TopmostAt(overhang), &child);
    };
    expectHiddenWhile([&](bool on) { frame.SetRotation(on ? 90 : 0); });
    expectHiddenWhile([&](bool on) { child.SetScale(on ? 0 : 1); });
    expectHiddenWhile([&](bool on) { frame.SetActive(!on); });
    expectHiddenWhile([&](bool on) { child.Get<Image>().SetHitTarget(!on); });
    expectHiddenWhile([&](bool on) { child.Get<Image>().SetEnabled(!on); });
    expectHiddenWhile([&](bool on) { frame.GetOrAdd<RectClip>().SetEnabled(on); });
    expectHiddenWhile([&](bool on) { frame.GetOrAdd<CanvasGroup>().SetBlocksHits(!on); });
    expectHiddenWhile([&](bool on) { frame.GetOrAdd<DrawingLayer>().SetEnabled(!on); });
}

TEST_F(Pointers, TwoFingersDragTwoThings)
{
    Node& left = Box(Root(), {-300, 0});
    Node& right = Box(Root(), {300, 0});
    left.Add<Draggable>(Story);
    right.Add<Draggable>(Story);

    Press(Middle + Vec2(-300, 0), 0);
    Press(Middle + Vec2(300, 0), 1);
    Move(Middle + Vec2(-300, 100), 0);
    Move(Middle + Vec2(300, -100), 1);
    EXPECT_EQ(Input::TouchCount(), 2);
    Release(Middle + Vec2(-300, 100), 0);
    // The finger is released far from its last move, and that final stretch still counts: the box
    // ends exactly where the finger does, with nothing lost to the distance needed to start a
    // drag.
    Release(Middle + Vec2(-300, -250), 1);

    EXPECT_TRUE(IsNear(left.Position(), {-300, 100}));
    EXPECT_TRUE(IsNear(right.Position(), {-300, -250}));
    EXPECT_EQ(Told(), "begin begin end end ");
}

TEST_F(Pointers, ADragOfAnAncestorTakesThePressButATrembleDoesNot)
{
    Node& list = Box(Root(), Vec2(0), 800);
    list.Add<Draggable>(Story);
    Box(list).Add<Pressable>(Story);

    Drag(Middle, Middle + Vec2(5, 5));
    EXPECT_EQ(Told(), "down up click ");
    Drag(Middle, Middle + Vec2(60, 0), 1);
    // The press is ended with IsDragging set before the list's drag begins, and no click follows.
    // The 5 units each way of the first drag were too few for that.
    EXPECT_EQ(Told(), "down up-dragging begin end ");
}

TEST_F(Pointers, AHandlerMayDestroyItsNodeAtAnyStep)
{
    const std::pair<std::string, std::string> cases[] = {
        {"down", "down "}, {"up", "down up "}, {"click", "down up click "}};
    for (const auto& [step, expected] : cases) {
        Node& box = Box(Root());
        box.Add<Draggable>(Story);
        box.Add<Pressable>(Story).Then = [&box, at = step](const std::string& what) {
            if (what == at)
                box.Destroy();
        };
        Drag(Middle, Middle + Vec2(3, 0));
        // After the node is destroyed no further word may come, and the touch must not stay behind
        // as held.
        EXPECT_EQ(Told(), expected);
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(Pointers, AnInterruptionEndsPressAndDragWithoutAClick)
{
    Node& box = Box(Root());
    box.Add<Pressable>(Story);
    box.Add<Draggable>(Story);
    for (const Kind interruption : {Kind::PointerLost, Kind::Paused, Kind::FocusLost}) {
        // The drag of the previous round has moved the box by 30, so it is put back.
        box.SetPosition(Vec2(0));
        Press(Middle);
        Move(Middle + Vec2(30, 0));
        Headless().Push({interruption});
        Headless().Push({Kind::Resumed});
        Send({Kind::FocusGained});
        EXPECT_EQ(Input::TouchCount(), 0);
        Release(Middle);
        // The drag ends together with the press, without a click, and the real release that
        // follows adds nothing.
        EXPECT_EQ(Told(), "down begin exit up-dragging end ");
    }
}

TEST_F(Pointers, APressWhoseReleaseWentMissingIsEndedByTheNext)
{
    Box(Root()).Add<Pressable>(Story);
    Press(Middle, PlatformEvent::MouseId);
    EXPECT_TRUE(Input::IsMouseHeld());
    EXPECT_EQ(Input::TouchCount(), 0);
    Tap(Middle, PlatformEvent::MouseId);
    // The second press first closes the one left open, with exit and up but no click, and then
    // runs as a normal tap. A held mouse button does not count as a touch.
    EXPECT_EQ(Told(), "down exit up down up click ");
    EXPECT_FALSE(Input::IsMouseHeld());
}

TEST_F(Pointers, AHeldBackKeyCountsOnce)
{
    Send({Kind::KeyDown, PlatformEvent::BackKey});
    EXPECT_TRUE(Input::WasBackPressed());
    Send({Kind::KeyDown, PlatformEvent::BackKey});
    // A second key down without a key up between them is a repeat, not a new press. Losing focus
    // lets go of the key, as no key up may follow.
    EXPECT_FALSE(Input::WasBackPressed());
    EXPECT_TRUE(Input::IsAnyKeyHeld());
    Send({Kind::FocusLost});
    EXPECT_FALSE(Input::IsAnyKeyHeld());
}

} // namespace
