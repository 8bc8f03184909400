/*
 * Checks that the menu, the category page and the blur behind reward pages suit screens from tall
 * to very wide. OnShape runs its tests once per entry of Shapes, setting the size before the body
 * starts. Layout is judged by boxes: OnScreen turns a node into an upright rectangle, which is
 * then tested for lying on the screen and for overlaps. Limits are mostly shares of the screen, so
 * the same numbers serve every shape.
 */
#include "engine/base/Lists.h"
#include "engine/canvas/RawImage.h"
#include "game/PuzzleScene.h"
#include "support/Play.h"
#include "ui/menu/UICarousel.h"
#include "ui/menu/UICarouselItem.h"

namespace {

struct Shape {
    int Width;
    int Height;
};

// From a phone held upright to a very wide monitor, on few pixels.
constexpr Shape Shapes[] = {{360, 840}, {390, 844}, {360, 640}, {384, 512}, {512, 384}, {640, 360}, {840, 360}};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, where a
// plain struct would otherwise appear as raw bytes.
void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.Width << "x" << shape.Height;
}

// GoogleTest accepts only letters, digits and underscores in these names, which "360x840"
// satisfies. Names must also differ, so no size may be listed twice.
std::string Named(const testing::TestParamInfo<Shape>& info)
{
    return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
}

Rectangle OnScreen(const Node& node)
{
    const auto corners = node.WorldCorners();
    // Starts as an empty box on the first corner and grows to take in the others, so a turned or
    // mirrored node still gets a proper upright box.
    Rectangle box = Rectangle::FromCorners(corners[0], corners[0]);
    for (const Vec2& corner : corners)
        box = box.Including(corner);
    return box;
}

bool Inside(const Rectangle& inner, const Rectangle& outer)
{
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Right() <= outer.Right() + 0.5f &&
           inner.Top() <= outer.Top() + 0.5f;
}

struct OnShape : Play, testing::WithParamInterface<Shape> {
    OnShape()
    {
        Headless().SetSize(GetParam().Width, GetParam().Height);
        // Lets the layout settle at the new size before a test measures it.
        Wait(0.3s);
    }

    static Rectangle Screen() { return OnScreen(Sight::Gui()); }
    static float ShortSide() { return std::min(Screen().width, Screen().height); }
    static Node& MenuPart(const std::string& name) { return *Sight::Gui().Find("MainMenu/Menu/Safe/" + name); }

    static void ExpectCategoryPageApart()
    {
        Node& page = *Sight::Gui().Find("Category/Safe");
        std::vector<std::pair<std::string, Rectangle>> parts;
        for (const char* name : {"Close", "Collection", "Content/Play"})
            parts.emplace_back(name, OnScreen(*page.Find(name)));
        parts.emplace_back("the first card", OnScreen(page.Find("Content/Cards/Strip")->Child(0)));
        for (int index = 0; index < 6; ++index)
            if (const Node& bubble = *page.Find("Content/Bubble" + std::to_string(index)); bubble.IsActive())
                parts.emplace_back(bubble.Name(), OnScreen(bubble));
        // Three buttons, the first card and six bubbles make ten. A hidden bubble is left out
        // above, so it fails here instead of going unnoticed.
        ASSERT_EQ(parts.size(), 10u);
        for (auto one = parts.begin(); one != parts.end(); ++one) {
            EXPECT_TRUE(Inside(one->second, Screen())) << one->first;
            // Starting after the current part compares each pair once, 45 pairs for ten parts, and
            // no part with itself.
            for (auto other = one + 1; other != parts.end(); ++other)
                EXPECT_FALSE(one->second.Overlaps(other->second)) << one->first << " and " << other->first;
        }
    }
};

TEST_P(OnShape, TheMenusFrontWorldIsLargeAndItAndItsNeighboursStayClearOfTheButtons)
{
    const auto items = Sight::AllActive<UICarouselItem>();
    ASSERT_EQ(items.size(), 4u);
    // The world with the greatest depth is the front one. The count asserted above guarantees that
    // there is an item to point to.
    const auto front = *std::max_element(items.begin(), items.end(),
                                         [](const auto* a, const auto* b) { return a->Depth() < b->Depth(); });
    EXPECT_GT(OnScreen(front->GetNode()).width, 0.45f * ShortSide());
    for (const UICarouselItem* item : items) {
        const Rectangle box = OnScreen(item->GetNode());
        EXPECT_TRUE(Inside(box, Screen()))
            << "world " << item->Index() << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height
            << " on " << Screen().width << "x" << Screen().height;
        for (const char* button : {"Title", "Collection", "Quit", "Parents"})
            EXPECT_FALSE(box.Overlaps(OnScreen(MenuPart(button)))) << "world " << item->Index() << " and " << button;
        // Neighbours are told by a depth of about one half; the tolerance absorbs rounding. Worlds
        // at other depths need only stay on the screen and clear of the buttons.
        if (std::abs(item->Depth() - 0.5f) < 0.01f) {
            EXPECT_GT(box.width, 0.25f * ShortSide()) << "neighbour " << item->Index();
            // The nearer of the two side edges counts. On a screen 640 units wide the gap must
            // exceed 12.8.
            const float margin = std::min(box.x - Screen().x, Screen().Right() - box.Right());
            EXPECT_GT(margin, 0.02f * Screen().width) << "neighbour " << item->Index() << " crowds the edge";
        }
    }
}

// The page turns with the screen, both while it is hidden and while it shows.
TEST_P(OnShape, TheCategoryPagesButtonsBubblesAndFirstCardLieOnTheScreenApart)
{
    Player.OpenCategory(*Game().Categories()[0]);
    Wait(0.5s);
    ExpectCategoryPageApart();
    // Turns the screen while the page shows, then back, so the second check sees a layout that was
    // redone rather than the one made on opening.
    Headless().SetSize(640, 360);
    Wait(0.1s);
    Headless().SetSize(GetParam().Width, GetParam().Height);
    Wait(0.1s);
    ExpectCategoryPageApart();
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnShape, testing::ValuesIn(Shapes), Named);

using Upright = Play;

// Held upright the tray takes much of the screen, and a blur of it is a bare beige field.
TEST_F(Upright, ARewardPageOverASceneBlursItsPictureAloneAndInTheMenuTheWholeScreen)
{
    Headless().SetSize(360, 640);
    // The part of the captured screen that the blur shows, in shares from 0 to 1.
    const auto shownPart = [](const std::string& page) {
        return Sight::Gui().Find(page + "/Blur")->Get<RawImage>().UvRect();
    };
    Stage.OpenPage("reward-item");
    ASSERT_TRUE(Sight::IsPageShown("RewardItem"));
    const Rectangle part = shownPart("RewardItem");
    const Rectangle picture = OnScreen(Sight::Scene()->Picture());
    const Rectangle screen = OnScreen(Sight::Gui());
    // The picture's edges are turned into the same shares: on a screen 640 high, a picture from
    // 300 to 500 spans about 0.47 to 0.78. The blurred part must lie strictly within that span, so
    // no tray gets in.
    EXPECT_GT(part.y, (picture.y - screen.y) / screen.height);
    EXPECT_LT(part.Top(), (picture.Top() - screen.y) / screen.height);

    Player.TapOnPage("Home");
    Wait(1s);
    Stage.OpenPage("reward-zone");
    ASSERT_TRUE(Sight::IsPageShown("RewardZone"));
    EXPECT_EQ(shownPart("RewardZone"), (Rectangle{0, 0, 1, 1}));
}

} // namespace
