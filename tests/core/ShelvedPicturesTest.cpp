/*
 * Shows one stored picture, trims while it is shown and again when it is not, and checks that its
 * texture leaves the GPU only the second time and returns with identical pixels.
 */
#include "core/content/GameConfig.h"
#include "engine/base/Lists.h"
#include "engine/canvas/Image.h"
#include "support/EngineTest.h"

namespace {

using ShelvedPictures = EngineTest;

TEST_F(ShelvedPictures, APictureThatNothingShowsLeavesTheGpuAtATrimAndComesBackTheSame)
{
    const auto& items = GameConfig::Load("GameConfig")->Items();
    const Ref<Sprite> sprite = (*FindIf(items, [](const auto& item) { return item->IsStoredArt(); }))->Sprite();
    Image& image = Root().CreateChild("Picture").Add<Image>();
    image.SetSprite(sprite);
    const Pixels before = Screenshot();
    SecretContent::TrimItemSprites(60);
    EXPECT_TRUE(sprite->GetTexture()->IsOnGpu());

    image.SetSprite(nullptr);
    // The same limit as before, so only being shown makes the difference.
    SecretContent::TrimItemSprites(60);
    EXPECT_FALSE(sprite->GetTexture()->IsOnGpu());
    image.SetSprite(sprite);
    EXPECT_TRUE(Screenshot().Data == before.Data);
}

} // namespace
