/*
 * Checks a list that shows 200 numbered rows through a few reused nodes. Its view is 500 high, and
 * with rows of 100, a spacing of 10 and a padding of 20, row i begins at 20 + 110 * i. The tests
 * read rows by hit testing, so they see what a player would touch.
 */
#include "ui/widgets/UIInfinityScroll.h"

#include "engine/canvas/HitTest.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TreeTest.h"

struct NumberModel : UIInfinityScrollItemModel {
    int Number = 0;
    float Height = 100;
};

struct NumberRow : UIInfinityScrollItemView<NumberModel> {
    void PrepareToShow(const NumberModel& model) override
    {
        Number = model.Number;
        // The row fits its height to this child, which is how a model's height reaches the layout.
        GetNode().Child(0).SetSize(Vec2(model.Height));
    }

    int Number = -1;
};

struct NumberScroll : UIInfinityScroll<NumberRow, NumberModel> {};

namespace {

struct InfinityScroll : TreeTest {
    InfinityScroll()
    {
        // Both components must be registered before the templates that name them are used, and the
        // row's template must exist before the list asks for it.
        ComponentRegistry::Register<NumberRow>();
        ComponentRegistry::Register<NumberScroll>();
        Template::Parse("Test/Row", R"({"name": "Row", "size": 30, "children": [{"name": "Cell"}], "components":
            {"Image": {}, "NumberRow": {}, "StackLayout": {}, "ContentSizeFitter": {"_fitHeight": true}}})");
        List = Build(R"({"name": "List", "size": 500, "children": [{"name": "Rows"}], "components":
            {"NumberScroll": {"_content": "Rows", "_rowTemplate": "Test/Row", "_spacing": 10, "_padding": 20}}})")
                   .Get<NumberScroll>();
        List->Initialize();
        List->UpdateContent(Numbers(200));
        Step();
    }

    static std::vector<NumberModel> Numbers(int count)
    {
        std::vector<NumberModel> models(count);
        for (int i = 0; i < count; ++i)
            models[i].Number = i;
        return models;
    }

    // Of the row at this distance from the top of the list.
    static int NumberAt(float depth)
    {
        // The y axis points up: depth 0 is the upper edge of the view, 250 above the middle, and
        // depth 500 the lower one.
        const Node* hit = HitTest::TopmostAt(Middle + Vec2(0, 250 - depth));
        return hit ? hit->Get<NumberRow>().Number : -1;
    }

    Ref<NumberScroll> List;
};

TEST_F(InfinityScroll, AFewRowsServeTheWholeListAndItsEndIsAnnounced)
{
    int notices = 0;
    List->NearEnd.Subscribe(*List, [&] { ++notices; });
    for (int i = 0; i < 190; ++i) {
        List->SetOffset(110.f * i);
        // Row i covers the depths 20 to 120 at this offset, and row i + 4 begins at 460.
        ASSERT_EQ(NumberAt(70), i);
        ASSERT_EQ(NumberAt(480), i + 4);
    }
    EXPECT_EQ(notices, 0);
    List->SetNormalizedPosition(1);
    // The content is 22030 high, so the offset is 21530 and the last row covers the depths 380 to
    // 480.
    EXPECT_EQ(NumberAt(470), 199);
    EXPECT_EQ(notices, 1);
    EXPECT_LE(List->Content().ChildCount(), 6);
}

TEST_F(InfinityScroll, RowsAreMeasuredWhenFirstShownAndAfterAResize)
{
    List->InsertOneAtStart({{}, 777, 300});
    // The new row of 300 covers 20 to 320, and the next one begins at 330.
    EXPECT_EQ(NumberAt(310), 777);
    EXPECT_EQ(NumberAt(340), 0);
    EXPECT_FALSE(List->Data()[0].HasPendingSizeChange);
    EXPECT_TRUE(List->Data()[50].HasPendingSizeChange);

    List->SetOffset(5000);
    List->GetNode().SetSize({800, 500});
    Step();
    EXPECT_TRUE(List->Data()[0].HasPendingSizeChange);
    // The new width of 800 less the padding on both sides.
    EXPECT_EQ(HitTest::TopmostAt(List->Content().Children().front()->WorldCenter())->Size().x, 760);
}

TEST_F(InfinityScroll, ChangesOutOfSightLeaveTheViewWhereItIs)
{
    List->SetOffset(110 * 50);
    List->InsertItemsAtStart(Numbers(3));
    List->RemoveOneFromStart();
    List->RemoveOneFromEnd();
    // Two more rows above would push row 50 down by 220, so the offset must have grown by as much.
    EXPECT_EQ(NumberAt(70), 50);

    List->UpdateContent(Numbers(200));
    // The offset of 5720 survives the new content, and depth 70 now meets row 52.
    EXPECT_EQ(NumberAt(70), 52);
    List->UpdateContent(Numbers(2));
    // Two rows do not fill the view, so the list falls back to its top.
    EXPECT_EQ(NumberAt(70), 0);
    EXPECT_EQ(NumberAt(290), -1);
    List->Reset();
    EXPECT_EQ(NumberAt(70), -1);
    EXPECT_THROW(List->RemoveOneFromEnd(), std::out_of_range);
}

} // namespace
