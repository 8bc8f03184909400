#include "game/BankItem.h"
#include "game/ItemKinds.h"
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

TEST_P(EveryScene, IsWonByDraggingWithTheBankAtTheLeftAndAtTheBottom)
{
    const int screens[][2] = {{480, 270}, {320, 240}, {520, 240}, {240, 320}};
    for (int round = 0; round < 8; ++round) {
        const auto [width, height] = screens[round % 4];
        Headless().SetSize(width, height);
        PuzzleScene& scene = OpenScene(GetParam());
        EXPECT_EQ(Sight::FirstActive<SceneLayout>()->BankAtBottom(), round % 2 == 1);
        ExpectDistinctKindsSideBySide(scene);
        Player.WinScene();
        EXPECT_EQ(CountOfSound(SoundService::Sound::Win), round + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryScene, testing::ValuesIn(ShippedTemplates("Scenes")), NameOfCase);

} // namespace
