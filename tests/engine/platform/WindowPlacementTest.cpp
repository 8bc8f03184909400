/*
 * Checks where a window goes on a display's usable area, first when no size is asked for and then
 * when one is.
 */
#include "engine/platform/desktop/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

bool Inside(const Rectangle& window, const Rectangle& area)
{
    return window.x >= area.x && window.y >= area.y && window.Right() <= area.Right() && window.Top() <= area.Top();
}

TEST(WindowPlacement, AWindowWithoutASizeTakesTheDisplaysShapeAndFitsInside)
{
    struct Case {
        Rectangle Usable;
        Vec2 Size;
    };
    // The expected sizes are 16:9, turned for an upright display, and reach at most 1280 x 720 or
    // nine tenths of the area. For 1024 x 600 the width decides: 921.6 x 518.4, rounded. For 1366
    // x 738 the height does: 664.2 gives 1180.8.
    const Case cases[] = {
        {{0, 0, 1920, 1040}, {1280, 720}},    // a panel along the bottom
        {{0, 0, 1080, 1920}, {720, 1280}},    // upright
        {{0, 0, 1024, 600}, {922, 518}},      // a small netbook
        {{1920, 30, 1366, 738}, {1181, 664}}, // a second display, under a top panel
    };
    for (const auto& [usable, size] : cases) {
        const Rectangle window = PlaceWindow(usable, 0, 0);
        EXPECT_EQ(window.Size(), size) << usable.width << "x" << usable.height;
        EXPECT_TRUE(Inside(window, usable)) << usable.width << "x" << usable.height;
        EXPECT_NEAR(window.Center().x, usable.Center().x, 1);
        EXPECT_NEAR(window.Center().y, usable.Center().y, 1);
    }
}

TEST(WindowPlacement, ASizeThatWasAskedForIsKeptAndNeverStartsOffTheDisplay)
{
    const Rectangle usable{0, 0, 1080, 1920};
    EXPECT_EQ(PlaceWindow(usable, 800, 600), (Rectangle{140, 660, 800, 600}));
    // Centring would put the left edge at (1080 - 1280) / 2 = -100, so it is held at 0, while the
    // height still fits and is centred at 600.
    EXPECT_EQ(PlaceWindow(usable, 1280, 720), (Rectangle{0, 600, 1280, 720}));
    EXPECT_EQ(PlaceWindow({100, 50, 640, 480}, 1920, 1080), (Rectangle{100, 50, 1920, 1080}));
}

} // namespace
