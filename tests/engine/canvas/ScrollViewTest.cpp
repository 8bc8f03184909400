/*
 * Drags, flings and wheels a strip 1000 wide over content 5000 wide, so the offset rests between 0
 * and 4000. The content is a button, which means that drags begin on a child and have to reach the
 * view.
 */
#include "engine/canvas/ScrollView.h"

#include "support/TreeTest.h"

namespace {

struct Scrolling : TreeTest {
    Node& Strip = Build(R"({"name": "Strip", "size": [1000, 300],
        "components": {"Image": {}, "ScrollView": {"_content": "Cards", "_axis": "Horizontal"}},
        "children": [{"name": "Cards", "size": [5000, 300], "components": {"Image": {}, "Button": {}}}]})");
    // Declared after Strip because members are initialised in that order, and this one reads
    // Strip.
    ScrollView& View = Strip.Get<ScrollView>();
};

TEST_F(Scrolling, AFlingGlidesOnUntilAFingerCatchesIt)
{
    Drag(Middle, Middle - Vec2(300, 0));
    Wait(0.2s);
    EXPECT_GT(View.Offset(), 450);
    // Velocity is that of the content, which moves left while the offset grows.
    EXPECT_LT(View.Velocity().x, -100);

    Press(Middle);
    const float caught = View.Offset();
    Wait(0.5s);
    EXPECT_EQ(View.Offset(), caught);
}

TEST_F(Scrolling, AFingerThatRestsBeforeLiftingLeavesTheContentThere)
{
    Press(Middle);
    Move(Middle - Vec2(300, 0));
    Wait(0.5s);
    EXPECT_TRUE(View.IsDragging());
    Release(Middle - Vec2(300, 0));
    Wait(1s);
    // The strip's left edge is at 960 - 500 = 460. The pause before lifting uses up the speed, so
    // only the drag of 300 remains.
    EXPECT_NEAR(View.Content().WorldCorners()[0].x, 460 - 300, 1);
}

TEST_F(Scrolling, TheEndsStretchAndSpringBackAtAnyFrameRate)
{
    for (const double frame : {1.0 / 120, 0.3}) {
        Headless().Device.FrameSeconds = frame;
        View.SetNormalizedPosition(0);
        Drag(Middle, Middle + Vec2(800, 0));
        EXPECT_LT(View.Offset(), -50);
        EXPECT_GT(View.Offset(), -400);
        Wait(4s);
        EXPECT_EQ(View.Offset(), 0);

        View.SetNormalizedPosition(0.99f);
        Drag(Middle, Middle - Vec2(400, 0), 2);
        Wait(4s);
        // 0.99 is an offset of 3960, and the drag pulls past the end at 4000. The spring must
        // settle exactly there, with short frames and with very long ones.
        EXPECT_EQ(View.Offset(), 4000);
        EXPECT_EQ(View.Velocity(), Vec2(0));
    }
}

TEST_F(Scrolling, TheWheelScrollsWhatIsUnderTheMouseAsFarAsItsEnds)
{
    // The mouse has not been over the strip yet, so this turn of the wheel has no target.
    Send({PlatformEvent::Kind::Wheel, 0, {0, -2}});
    EXPECT_EQ(View.Offset(), 0);
    Move(Middle, PlatformEvent::MouseId);
    Send({PlatformEvent::Kind::Wheel, 0, {0, -2}});
    EXPECT_GT(View.Offset(), 100);
    Send({PlatformEvent::Kind::Wheel, 0, {0, 50}});
    EXPECT_EQ(View.Offset(), 0);
}

TEST_F(Scrolling, HidingTheViewInMidDragLetsGo)
{
    Press(Middle);
    Move(Middle + Vec2(300, 0));
    Strip.SetActive(false);
    Release(Middle);
    Strip.SetActive(true);
    EXPECT_FALSE(View.IsDragging());
    EXPECT_EQ(View.Offset(), 0);
}

TEST_F(Scrolling, ShortContentRestsAtItsPivot)
{
    View.Content().SetSize({400, 300});
    Step();
    EXPECT_TRUE(IsNear(View.Content().WorldCenter(), Middle));
}

} // namespace
