/*
 * Checks the sizes and corners that layout components give their nodes, with numbers that can be
 * worked out by hand. The aspect fitter has to answer at once, while the column and the safe area
 * are read after a step.
 */
#include "engine/canvas/AspectFitter.h"
#include "support/TreeTest.h"

namespace {

using Layout = TreeTest;

TEST_F(Layout, AnAspectFitterRefitsWithoutWaitingForAFrame)
{
    const std::pair<AspectMode, Vec2> cases[] = {{AspectMode::Fit, {600, 300}},
                                                 {AspectMode::Envelope, {1800, 900}},
                                                 {AspectMode::WidthControlsHeight, {600, 300}},
                                                 {AspectMode::HeightControlsWidth, {1800, 900}}};
    for (const auto& [mode, size] : cases) {
        Node& parent = Root().CreateChild("Parent");
        Node& picture = parent.CreateChild("Picture");
        picture.SetActive(false);
        picture.Stretch();
        picture.Add<AspectFitter>().SetMode(mode);
        picture.Get<AspectFitter>().SetAspectRatio(2);

        picture.SetActive(true);
        EXPECT_FLOAT_EQ(picture.Size().x, 2 * picture.Size().y);
        // No step follows: the new size must reach the picture at once. At a ratio of 2, a width
        // of 600 gives a height of 300, and a height of 900 gives a width of 1800.
        parent.SetSize({600, 900});
        EXPECT_TRUE(IsNear(picture.Size(), size));
    }
}

TEST_F(Layout, AColumnWrapsItsActiveChildrenFromTheTop)
{
    Node& column = Build(R"({"name": "Column", "size": 300, "components": {"ContentSizeFitter": {"_fitHeight": true},
        "StackLayout": {"_axis": "Vertical", "_spacing": 10, "_padding": [20, 5, 40, 15], "_stretchAcross": true}},
        "children": [{"name": "A", "pivot": [0, 0]}, {"name": "Off", "active": false}, {"name": "B", "size": 50}]})");
    Step();
    // 100 for A, 50 for B, one gap of 10 and 5 + 15 of padding make 180; the inactive child adds
    // neither height nor gap. The corners below show the padding's order: left, bottom, right,
    // top.
    EXPECT_TRUE(IsNear(column.Size(), {300, 180}));
    EXPECT_TRUE(IsNear(column.Find("A")->WorldCorners()[1], Middle + Vec2(-130, 75)));
    EXPECT_TRUE(IsNear(column.Find("B")->WorldCorners()[3], Middle + Vec2(110, -85)));
}

TEST_F(Layout, TheSafeAreaFitterFollowsANotch)
{
    Node& safe = Build(R"({"name": "Safe", "components": {"SafeAreaFitter": {}}})");
    Headless().SetSize(960, 540);
    Headless().Device.SafeArea = Rectangle{50, 10, 910, 530};
    Step();
    // The screen has half as many pixels as canvas units, so the pixel corner (50, 10) becomes
    // (100, 20).
    EXPECT_TRUE(IsNear(safe.WorldCorners()[0], {100, 20}));
    EXPECT_TRUE(IsNear(safe.WorldCorners()[2], {1920, 1080}));
}

} // namespace
