/*
 * Renders small pictures without a window and reads pixels or texture references back, to check
 * the mirrored surroundings of a scene, the sharing of blurred copies and the baked outline. White
 * source pictures make any shading or tint show up directly in the channel values.
 */
#include "engine/scene/World.h"
#include "game/OutlineBaker.h"
#include "game/SceneMirrorImage.h"
#include "support/EngineTest.h"

namespace {

std::unique_ptr<Texture> WhitePicture(int width, int height)
{
    return Texture::FromPixels("white", {width, height, Bytes(width * height * 4, 255)});
}

// Pixels are four bytes each, row by row, with channel 3 as alpha. On a screen 108 wide, (54, 205)
// starts at (205 * 108 + 54) * 4 = 88776.
int ChannelAt(const Pixels& pixels, int x, int y, int channel = 0)
{
    return pixels.Data.at((y * pixels.Width + x) * 4 + channel);
}

using SceneGraphics = EngineTest;

TEST_F(SceneGraphics, TheShadedSurroundingsReachTheFarEdgeOfATallScreen)
{
    Headless().SetSize(108, 234);
    const auto picture = WhitePicture(160, 90);
    Node& card = Root().CreateChild("Card");
    // The card covers the top quarter, from y = 175.5 up, so 205 lies on the picture and 0 is the
    // far edge.
    card.SetAnchors({0, 0.75f}, {1, 1});
    card.SetOffsets(Vec2(0), Vec2(0));
    SceneMirrorImage::Build(card, 0, *picture);
    const Pixels screen = Screenshot();
    EXPECT_EQ(ChannelAt(screen, 54, 205), 255);
    EXPECT_NEAR(ChannelAt(screen, 54, 0), 0.66 * 255, 2);
}

TEST_F(SceneGraphics, BlurredCopiesAreSharedAndSixUnusedOnesAreKept)
{
    std::vector<std::unique_ptr<Texture>> pictures;
    std::vector<Ref<RenderTexture>> copies;
    for (int i = 0; i < 8; ++i) {
        pictures.push_back(WhitePicture(20, 10));
        SceneMirrorImage& image = SceneMirrorImage::Build(Root(), 0, *pictures.back());
        copies.push_back(image.BlurredCopy());
        if (i == 0) {
            // This frame is not destroyed, so the first copy stays in use.
            EXPECT_EQ(SceneMirrorImage::BuildFrame(Root(), *pictures[0], 0.8f).BlurredCopy(), copies[0]);
        }
        image.GetNode().Destroy();
        Step();
    }
    // Copies 1 to 7 are unused at the end. Six of them are kept, so the oldest, 1, is gone and its
    // Ref reads as null.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(!!copies[i], i != 1) << i;
}

TEST_F(SceneGraphics, AnOutlineIsALineAroundTheFillAndNothingForAViewWithoutArea)
{
    OutlineBaker::Setup(Material::Load("Outline")->Clone());
    const auto picture = WhitePicture(64, 64);
    const Sprite square("square", *picture, {0, 0, 64, 64});
    Vec2 pad;
    EXPECT_FALSE(OutlineBaker::Bake(square, {0, 100}, 200, 1, Color::White, pad));
    EXPECT_EQ(OutlineBaker::Bake(square, Vec2(100), 200, 10, Color::White, pad)->Width(), 640);

    const Pixels baked = OutlineBaker::Bake(square, Vec2(200), 300, 1, {1, 0, 0}, pad)->ReadPixels();
    const int middle = baked.Width / 2;
    EXPECT_NEAR(baked.Width, 200 * pad.x, 1);
    EXPECT_EQ(ChannelAt(baked, middle, middle), 255);
    EXPECT_EQ(ChannelAt(baked, middle, middle, 1), 0);
    // The fill reaches 100 pixels from the middle, so 102 lies just outside it, on the line: dark
    // but opaque.
    EXPECT_LT(ChannelAt(baked, middle + 102, middle), 100);
    EXPECT_EQ(ChannelAt(baked, middle + 102, middle, 3), 255);
    EXPECT_EQ(ChannelAt(baked, 0, middle, 3), 0);
}

} // namespace
