/*
 * Drives buttons, sliders and dropdowns with simulated taps and drags on trees built from JSON,
 * then checks the values they report and where their parts lie on the screen. Positions are in
 * canvas units around Middle, so the expected values follow from the sizes in the JSON. The
 * dropdown tests share a fixture with twenty options, of which number 12 is chosen.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "support/TreeTest.h"

namespace {

using Controls = TreeTest;

TEST_F(Controls, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable)
{
    Node& page = Build(R"({"name": "Page", "components": {"CanvasGroup": {}},
        "children": [{"name": "Go", "components": {"Image": {}, "Button": {}}}]})");
    Button& button = page.Child(0).Get<Button>();
    int clicks = 0;
    button.Clicked.Subscribe(page, [&] { ++clicks; });

    Tap(Middle);
    button.SetInteractable(false);
    Tap(Middle);
    button.SetInteractable(true);
    // The button itself is interactable again here, so only its group can stop the third tap. One
    // click in three taps shows that either switch is enough.
    page.Get<CanvasGroup>().SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ASliderFollowsTheFingerAndReportsOnlyItsChanges)
{
    Node& node = Build(R"({"name": "Volume", "size": [400, 60],
        "components": {"Image": {}, "Slider": {"_fill": "Fill", "_handle": "Handle"}},
        "children": [{"name": "Fill", "anchors": "stretch"}, {"name": "Handle"}]})");
    Slider& slider = node.Get<Slider>();
    std::vector<float> reported;
    slider.ValueChanged.Subscribe(node, [&](float value) { reported.push_back(value); });

    slider.SetValueWithoutNotify(0.75f);
    EXPECT_FLOAT_EQ(node.Find("Fill")->Size().x, 300);
    Drag(Middle - Vec2(100, 0), Middle + Vec2(700, 0), 2);
    // The slider spans 200 to each side of Middle, so pressing 100 left of it gives 100 / 400 =
    // 0.25. The far end of the drag is clamped to 1 and reported once, and the silent 0.75 is
    // missing from the list.
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 1}));
    EXPECT_TRUE(IsNear(node.Find("Handle")->WorldCenter(), Middle + Vec2(200, 0)));
}

struct Dropdowns : TreeTest {
    Dropdowns()
    {
        // Parsed under the names that the Dropdown below refers to, so both templates must exist
        // before the list is first opened.
        Template::Parse("Test/List", R"({"name": "List", "size": 700,
            "components": {"Image": {}, "RectClip": {}, "ScrollView": {"_content": "Content"}},
            "children": [{"name": "Content"}]})");
        Template::Parse("Test/Item", R"({"name": "Item",
            "components": {"Text": {"_hitTarget": true}, "DropdownItem": {"_text": "."}}})");
        Control = Build(R"({"name": "Choice", "size": [400, 100], "components": {"Text": {"_hitTarget": true},
            "DropdownItem": {"_text": "."},
            "Dropdown": {"_caption": ".", "_listTemplate": "Test/List", "_itemTemplate": "Test/Item"}}})");
        std::vector<DropdownOption> options;
        for (int i = 0; i < 20; ++i)
            options.push_back({std::to_string(i)});
        Choice().SetOptions(options);
        Choice().SetValue(12);
    }

    Dropdown& Choice() { return Control->Get<Dropdown>(); }
    // Finds the open list as the first ScrollView in the tree; at() throws if no list is open.
    static Node& List() { return Root().FindAllBelow<ScrollView>().at(0)->GetNode(); }

    Ref<Node> Control;
};

TEST_F(Dropdowns, TheListOpensOnScreenAtTheChosenOptionAndAPickClosesIt)
{
    // At 480 from the middle the control almost touches the edge of the screen, and the list, 700
    // high, must still fit on it. The chosen option lies at the list's centre, so a tap 100 higher
    // picks the one before: 12, then 11, 10 and 9 over the three rounds.
    for (const float y : {-480.f, 0.f, 480.f}) {
        Control->SetPosition({0, y});
        const int chosen = Choice().Value();
        Tap(*Control);
        ASSERT_EQ(Dropdown::FindOpen().Get(), &Choice());
        EXPECT_GT(List().WorldCorners()[0].y, 0);
        EXPECT_LT(List().WorldCorners()[2].y, 1080);
        EXPECT_EQ(HitTest::TopmostAt(List().WorldCenter())->Get<Text>().GetText(), std::to_string(chosen));

        Tap(List().WorldCenter() + Vec2(0, 100));
        EXPECT_EQ(Control->Get<Text>().GetText(), std::to_string(chosen - 1));
        EXPECT_FALSE(Dropdown::FindOpen());
    }
}

TEST_F(Dropdowns, ScrollingPicksNothingAndTheListGoesWithAPressOutsideOrWithItsControl)
{
    Tap(*Control);
    Drag(List().WorldCenter(), List().WorldCenter() + Vec2(0, 150));
    EXPECT_TRUE(Choice().IsOpen());
    Tap({20, 20});
    EXPECT_FALSE(Choice().IsOpen());
    EXPECT_EQ(Choice().Value(), 12);

    Tap(*Control);
    Control->Destroy();
    // Checked without another step: whatever the open list laid over the screen to catch outside
    // presses must go together with the control.
    EXPECT_EQ(HitTest::TopmostAt({20, 20}), nullptr);
}

} // namespace
