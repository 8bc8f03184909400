/*
 * Opens every shipped scene on a range of screen shapes, checks where the bank lies and that
 * pieces and cells can be seen and told apart, and then has the bot win it. One game runs through
 * all the shapes, so each round starts from what the last one left.
 */
#include "game/BankItem.h"
#include "game/ItemKinds.h"
#include "game/ItemView.h"
#include "game/SceneLayout.h"
#include "support/Play.h"
#include "support/ShippedTemplates.h"

namespace {

class EveryScene : public Play, public testing::WithParamInterface<std::string> {};

Rectangle WorldRect(const Node& node)
{
    return Rectangle::FromCorners(node.WorldCorners()[0], node.WorldCorners()[2]);
}

void ExpectDistinctKindsSideBySide(const PuzzleScene& scene)
{
    std::vector<Ref<PuzzleItem>> items;
    // Starts with the Back button, so no piece may overlap it either. Each piece is compared only
    // with those before it, which still covers every pair.
    std::vector<Rectangle> taken{WorldRect(Sight::HudButton("Back"))};
    for (const BankItem* piece : Sight::AllActive<BankItem>(scene.GetNode())) {
        SCOPED_TRACE(piece->Item()->Key());
        EXPECT_FALSE(ItemKinds::IsTaken(*piece->Item(), items));
        for (const Rectangle& other : taken)
            EXPECT_FALSE(WorldRect(piece->GetNode()).Overlaps(other));
        items.push_back(piece->Item());
        taken.push_back(WorldRect(piece->GetNode()));
    }
}

// Every item is to be seen whole, and none lies under the tray, which is drawn over the picture.
void ExpectCellsInView(const PuzzleScene& scene)
{
    // Half a unit of slack, so rounding at the border does not fail an item.
    const Rectangle screen = World::Root().Rect().Grown(0.5f);
    const Rectangle tray = WorldRect(*Ref<Node>(scene.GetNode().Find("Tray")));
    for (const Ref<SceneItemCell>& cell : scene.Cells()) {
        if (!cell->GetNode().IsActiveInHierarchy())
            continue;
        SCOPED_TRACE(cell->GetNode().Name());
        const ItemView& view = *Sight::FirstActive<ItemView>(cell->GetNode());
        const Vec2 center = view.WorldCenter();
        // Half the size as drawn: 80 wide at a scale of 0.5 reaches 20 to either side of the
        // centre.
        const Vec2 half = view.Size() * view.Rect().WorldScale() / 2.f;
        const Rectangle item = Rectangle::FromCorners(center - half, center + half);
        EXPECT_TRUE(screen.Contains(item.Min()) && screen.Contains(item.Max()));
        EXPECT_FALSE(item.Overlaps(tray));
    }
}

TEST_P(EveryScene, IsWonByDraggingWithTheBankAtTheLeftAndAtTheBottom)
{
    struct Shape {
        int Width, Height;
        bool BankAtBottom;
    };
    // Wide, 4:3, very wide, 3:4, and phones held upright at 9:16 and 9:21.
    const Shape shapes[] = {{480, 270, false}, {320, 240, true}, {520, 240, false},
                            {240, 320, true},  {270, 480, true}, {240, 560, true}};
    int round = 0;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.Width, shape.Height));
        Headless().SetSize(shape.Width, shape.Height);
        PuzzleScene& scene = OpenScene(GetParam());
        // The bottom is not for upright screens alone: 320 x 240 has the bank there too, while 480
        // x 270 has it at the left.
        EXPECT_EQ(Sight::FirstActive<SceneLayout>()->BankAtBottom(), shape.BankAtBottom);
        ExpectDistinctKindsSideBySide(scene);
        ExpectCellsInView(scene);
        Player.WinScene();
        // The sounds add up over the shapes, so round n expects n wins, and a win that sounds
        // twice fails.
        EXPECT_EQ(CountOfSound(SoundService::Sound::Win), ++round);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryScene, testing::ValuesIn(ShippedTemplates("Scenes")), NameOfCase);

} // namespace
