// What real GL draws, read back pixel by pixel. Pictures are written as rows of letters, top row first.
#include "engine/base/Lists.h"
#include "engine/base/ParallelJob.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/DrawingLayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectClip.h"
#include "engine/render/Gpu.h"
#include "engine/render/MipmapMaker.h"
#include "engine/storage/Resources.h"
#include "playtest/bench/Allocations.h"
#include "support/ArrivingFiles.h"
#include "support/EngineTest.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

namespace {

using Rows = std::vector<std::string>;

// A dot is the black of an empty screen, a space is transparent, and small letters are half as bright.
const std::pair<char, Color> Palette[] = {
    {'.', Color::Black}, {' ', Color::Clear}, {'W', Color::White},       {'R', {1, 0, 0}},    {'G', {0, 1, 0}},
    {'B', {0, 0, 1}},    {'Y', {1, 1, 0}},    {'w', {0.5f, 0.5f, 0.5f}}, {'r', {0.5f, 0, 0}}, {'h', {1, 1, 1, 0.5f}}};

// The screen is 1920 x 1080 canvas units at a quarter of that in pixels. Tests lay things out on a grid of cells.
constexpr float Cell = 128;
constexpr int CellPixels = 32;

Color ColorOf(char letter)
{
    return FindIf(Palette, [&](const auto& entry) { return entry.first == letter; })->second;
}

char LetterAt(const Pixels& pixels, int x, int y)
{
    const std::uint8_t* rgba = &pixels.Data.at((y * pixels.Width + x) * 4);
    const auto* found = FindIf(Palette, [&](const auto& entry) {
        const auto [r, g, b, a] = entry.second;
        return std::max({std::abs(r * 255 - rgba[0]), std::abs(g * 255 - rgba[1]), std::abs(b * 255 - rgba[2]),
                         std::abs(a * 255 - rgba[3])}) <= 4;
    });
    return found ? found->first : '?';
}

// The middle of each cell, from the bottom left corner on.
Rows LettersOf(const Pixels& pixels, int columns, int rows, int cellPixels)
{
    Rows letters(rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            letters[rows - 1 - y] += LetterAt(pixels, x * cellPixels + cellPixels / 2, y * cellPixels + cellPixels / 2);
    return letters;
}

Pixels PixelsOf(const Rows& letters, int cellPixels = CellPixels)
{
    Pixels pixels{CountOf(letters[0]) * cellPixels, CountOf(letters) * cellPixels};
    for (int y = pixels.Height - 1; y >= 0; --y)
        for (int x = 0; x < pixels.Width; ++x) {
            const Color color = ColorOf(letters[y / cellPixels][x / cellPixels]);
            for (const float channel : {color.r, color.g, color.b, color.a})
                pixels.Data.push_back(static_cast<std::uint8_t>(RoundToInt(channel * 255)));
        }
    return pixels;
}

// Keeps every decoding thread busy until it is let go, or for ten seconds at most, so that nothing is made but what
// the main thread waits for.
class HeldThreads {
public:
    HeldThreads()
    {
        // There are at most four; a holder that no thread takes up keeps the others waiting too.
        for (int i = 0; i < 4; ++i)
            _holders.push_back(ParallelJob::Start([this, until = std::chrono::steady_clock::now() + 10s] {
                while (_isHeld && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
            }));
    }
    ~HeldThreads() { LetGo(); }

    void LetGo()
    {
        _isHeld = false;
        for (ParallelJob& holder : _holders)
            holder.Wait();
        _holders.clear();
    }

private:
    std::atomic<bool> _isHeld = true;
    std::vector<ParallelJob> _holders;
};

class Capturer final : public Component {
public:
    Routine Capture(Ref<RenderTexture> target)
    {
        co_await EndOfFrame();
        Gpu::CaptureScreen(*target);
    }
};

class Drawing : public EngineTest {
protected:
    Drawing()
    {
        UseTempContent();
        Headless().SetSize(480, 270);
    }

    Texture& TextureOf(const Rows& letters, int cellPixels = CellPixels)
    {
        return *_textures.emplace_back(Texture::FromPixels("Test", PixelsOf(letters, cellPixels), {.Mipmaps = true}));
    }

    // The sprite lies in an atlas, amid yellow that must never show. One of its letters is one cell large.
    Sprite& SpriteOf(const Rows& letters, Vec4 borderCells = Vec4(0))
    {
        Rows atlas(letters.size() + 2, std::string(letters[0].size() + 3, 'Y'));
        for (std::size_t row = 0; row < letters.size(); ++row)
            atlas[row + 1].replace(2, letters[row].size(), letters[row]);
        const Vec2 min = Vec2(2, 1) * float{CellPixels};
        const Vec2 size = Vec2(letters[0].size(), letters.size()) * float{CellPixels};
        return *_sprites.emplace_back(std::make_unique<Sprite>("Test", TextureOf(atlas),
                                                               Rectangle::FromCorners(min, min + size), Vec2(0.5f),
                                                               CellPixels / Cell, borderCells * float{CellPixels}));
    }

    // In cells from the parent's bottom left.
    static Node& Place(Node& parent, Rectangle cells)
    {
        Node& node = parent.CreateChild("Test");
        node.SetAnchor({0, 0});
        node.SetOffsets(cells.Min() * Cell, cells.Max() * Cell);
        return node;
    }

    static Image& Show(Node& parent, Rectangle cells, Ref<Sprite> sprite)
    {
        auto& image = Place(parent, cells).Add<Image>();
        image.SetSprite(sprite);
        return image;
    }

    static Image& Fill(Node& parent, Rectangle cells, char letter)
    {
        Image& image = Show(parent, cells, nullptr);
        image.SetColor(ColorOf(letter));
        return image;
    }

    // LITTLE_SCENES_PICTURES names a folder that takes what was drawn, for a person to look at.
    void ExpectScreen(const Rows& expected)
    {
        const Pixels screen = Screenshot();
        EXPECT_EQ(LettersOf(screen, CountOf(expected[0]), CountOf(expected), CellPixels), expected);
        if (const char* folder = std::getenv("LITTLE_SCENES_PICTURES"))
            std::ofstream(fmt::format("{}/{}-{}.png", folder,
                                      testing::UnitTest::GetInstance()->current_test_info()->name(),
                                      Headless().PictureCount()))
                << AsText(screen.EncodePng());
    }

    int CountDrawCalls()
    {
        const std::int64_t before = Gpu::DrawCallCount();
        Screenshot();
        return static_cast<int>(Gpu::DrawCallCount() - before);
    }

    // Each sprite is a whole square texture, of one cell unless told.
    void ListSprites(const std::vector<std::string>& files, int side = CellPixels)
    {
        std::string textures;
        std::string sprites;
        for (const std::string& file : files) {
            textures += fmt::format(R"(,"{0}": {{"width": {1}, "height": {1}}})", file, side);
            sprites += fmt::format(R"(,"{0}": {{"texture": "{0}", "rect": [0, 0, {1}, {1}]}})", file, side);
        }
        WriteContent("sprites.json",
                     R"({"textures": {)" + textures.substr(1) + R"(}, "sprites": {)" + sprites.substr(1) + "}}");
    }

private:
    std::vector<std::unique_ptr<Texture>> _textures;
    std::vector<std::unique_ptr<Sprite>> _sprites;
};

TEST_F(Drawing, PicturesStandUprightAndTurnCounterClockwise)
{
    Sprite& sprite = SpriteOf({"RG", "BW"});
    Show(Root(), {0, 0, 2, 2}, sprite);
    Show(Root(), {2, 0, 2, 2}, sprite).GetNode().SetRotation(90);
    Show(Root(), {4, 0, 2, 2}, sprite).GetNode().SetScale({-1, 1});
    Show(Root(), {6, 0, 4, 2}, sprite).SetPreserveAspect(true);
    auto& flipped = Place(Root(), {10, 0, 2, 2}).Add<RawImage>();
    flipped.SetTexture(TextureOf({"RG", "BW"}));
    flipped.SetUvRect({0, 1, 1, -1});

    ExpectScreen({"............", //
                  "RGGWGR.RG.BW", //
                  "BWRBWB.BW.RG"});
}

TEST_F(Drawing, SlicesKeepTheirBordersAndShrinkThemWhereTheyDoNotFit)
{
    Sprite& sprite = SpriteOf({"RGB", "GWG", "BGR"}, Vec4(1));
    Show(Root(), {0, 0, 5, 4}, sprite).SetType(ImageType::Sliced);
    Image& narrow = Show(Root(), {6, 0, 2, 4}, sprite);
    narrow.SetType(ImageType::Sliced);
    narrow.SetPixelsPerUnitMultiplier(0.5f);

    ExpectScreen({"RGGGB.RB.", //
                  "GWWWG.RB.", //
                  "GWWWG.BR.", //
                  "BGGGR.BR."});
}

TEST_F(Drawing, TilesRepeatFromTheBottomLeftAndHaveNoSeams)
{
    Show(Root(), {0, 0, 5, 3}, SpriteOf({"RG", "BW"})).SetType(ImageType::Tiled);
    Image& plain = Show(Root(), {6, 0, 5, 3}, SpriteOf({"B"}));
    plain.SetType(ImageType::Tiled);
    plain.SetPixelsPerUnitMultiplier(0.7f);

    ExpectScreen({"BWBWB.BBBBB.", //
                  "RGRGR.BBBBB.", //
                  "BWBWB.BBBBB."});
    const Pixels screen = Screenshot();
    for (int x = 6 * CellPixels; x < 11 * CellPixels; ++x)
        ASSERT_EQ(LetterAt(screen, x, 50), 'B') << x;
}

TEST_F(Drawing, FillsUncoverThePictureFromTheirOrigin)
{
    const struct {
        FillMethod Method;
        FillOrigin Origin;
        bool Clockwise;
        float Amount;
        Rows Expected;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.75f, {"RRG.", "BBW."}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {"...G", "...W"}},
        {FillMethod::Radial, FillOrigin::Top, true, 0.125f, {"..G.", "...."}},
        {FillMethod::Radial, FillOrigin::Top, false, 0.375f, {"RR..", "B..."}},
        {FillMethod::Radial, FillOrigin::Bottom, true, 0.75f, {"RRGG", "BB.."}},
        {FillMethod::Radial, FillOrigin::Left, true, 0.25f, {"RR..", "...."}},
        {FillMethod::Radial, FillOrigin::Right, true, 0.95f, {"RRGG", "BBWW"}},
        {FillMethod::Radial, FillOrigin::Right, true, 0, {"....", "...."}},
    };
    Image& image = Show(Root(), {0, 0, 4, 2}, SpriteOf({"RG", "BW"}));
    for (const auto& each : cases) {
        image.SetFill(each.Method, each.Origin, each.Clockwise);
        image.SetFillAmount(each.Amount);
        ExpectScreen(each.Expected);
    }
}

TEST_F(Drawing, EveryKindOfAlphaMultipliesAndADisabledLayerHidesItsSubtree)
{
    Show(Root(), {0, 0, 1, 1}, SpriteOf({"h"}));
    Fill(Root(), {1, 0, 1, 1}, 'W').SetAlpha(0.5f);
    Fill(Root(), {2, 0, 1, 1}, 'R').SetRenderAlpha(0.5f);
    Node& group = Place(Root(), {3, 0, 1, 1});
    group.Add<CanvasGroup>().SetAlpha(0.8f);
    Fill(group, {0, 0, 1, 1}, 'W').GetNode().Add<CanvasGroup>().SetAlpha(0.625f);
    Node& layer = Place(Root(), {4, 0, 1, 1});
    layer.Add<DrawingLayer>().SetEnabled(false);
    Fill(layer, {0, 0, 1, 1}, 'W');

    ExpectScreen({"wwrw."});
}

TEST_F(Drawing, AnEnlargedEdgeHasNoDarkFringeAndAShrunkenPatternDoesNotFlicker)
{
    Fill(Root(), {0, 0, 8, 1}, 'W');
    Place(Root(), {0, 0, 8, 1}).Add<RawImage>().SetTexture(TextureOf({"W "}, 1));
    std::string stripes;
    while (stripes.size() < 256)
        stripes += "WW..";
    Place(Root(), {8, 0, 1, 1}).Add<RawImage>().SetTexture(TextureOf(Rows(256, stripes.substr(1) + "W"), 1));

    ExpectScreen({"WWWWWWWWw"});
}

// Whoever makes the smaller levels, nothing is read back from the GPU, which would stall the frame. Where the CPU
// makes them, a file drawn large first is decoded again for them, and a picture made in memory has them made from what
// was uploaded, both on the decoding threads. A repeatable run shows them in the first frame that draws the picture
// small. The game never waits for them, nor makes them itself, not even for a picture drawn small in the frame that
// first decodes it: it draws the picture from its full size until they are done.
TEST_F(Drawing, APictureDrawnSmallIsShrunkenSmoothlyAndTheGameNeverWaitsForItsLevels)
{
    std::string stripes;
    while (stripes.size() < 256)
        stripes += "WW..";
    const Rows pattern(256, stripes.substr(1) + "W");
    const std::string names[] = {"repeatable-cpu", "repeatable-gpu", "game-cpu", "game-gpu"};
    std::vector<std::string> files;
    for (const std::string& name : names)
        for (const char* size : {"-large.png", "-small.png"})
            WriteContent(files.emplace_back(name + size), AsText(PixelsOf(pattern, 1).EncodePng()));
    ListSprites(files, 256);
    for (const bool asTheGame : {false, true})
        for (const auto maker : {MipmapMaker::Kind::Cpu, MipmapMaker::Kind::Gpu}) {
            const std::string name = fmt::format("{}-{}", asTheGame ? "game" : "repeatable",
                                                 maker == MipmapMaker::Kind::Cpu ? "cpu" : "gpu");
            if (asTheGame)
                PlayAsTheGame();
            MipmapMaker::Force(maker);
            const std::int64_t work = Gpu::PictureWorkCount();
            std::optional<HeldThreads> held;
            if (asTheGame)
                held.emplace();
            Node& decoded = Show(Root(), {0, 0, 7, 7}, Sprite::Load(name + "-large.png")).GetNode();
            Node& made = Place(Root(), {7, 0, 7, 7});
            made.Add<RawImage>().SetTexture(TextureOf(pattern, 1));
            Node& smallAtOnce = Show(Root(), {2, 0, 1, 1}, Sprite::Load(name + "-small.png")).GetNode();
            const Rows first = LettersOf(Screenshot(), 3, 1, CellPixels);
            if (asTheGame && maker == MipmapMaker::Kind::Cpu) {
                EXPECT_NE(first[0][2], 'w') << name << ": the frame waited for the levels of a picture it decoded";
            }
            held.reset();

            decoded.SetOffsets({0, 0}, Vec2(Cell));
            made.SetOffsets({Cell, 0}, {2 * Cell, Cell});
            if (asTheGame)
                WaitFor(
                    "smooth levels", [&] { return LettersOf(Screenshot(), 3, 1, CellPixels) == Rows{"www"}; }, 10s);
            ExpectScreen({"www"});
            if (asTheGame) {
                EXPECT_EQ(Gpu::PictureWorkCount(), work) << name;
            }
            for (Node* node : {&decoded, &made, &smallAtOnce})
                node->Destroy();
        }
}

// A picture made in memory has its levels made from what was uploaded, and they are taken up after the frame whether
// or not it is ever drawn small, so that what they were made from does not hold back the decoding of other pictures.
TEST_F(Drawing, LevelsOfPicturesThatAreNotDrawnSmallHoldNothingBack)
{
    ListSprites({"later.png"});
    WriteContent("later.png", AsText(PixelsOf({"R"}).EncodePng()));
    // Twelve of 512 x 512, drawn as large as they are, each a column to the right of the one before.
    for (int i = 0; i < 12; ++i)
        Place(Root(), {static_cast<float>(i), 0, 16, 16})
            .Add<RawImage>()
            .SetTexture(TextureOf(Rows(16, std::string(16, i % 2 ? 'W' : 'G'))));
    Screenshot();

    const std::int64_t work = Gpu::PictureWorkCount();
    Show(Root(), {0, 0, 1, 1}, Sprite::Load("later.png"));
    ExpectScreen({"RWGWGWGWGWGW"});
    EXPECT_EQ(Gpu::PictureWorkCount(), work);
}

// While an outline waits for its picture, the picture's decoding is kept, even where it was begun ahead for a graphic
// that is then hidden; once nothing waits for it any more, it is let go after a frame, as a picture decoded ahead is.
TEST_F(Drawing, APictureWaitedForStaysDecodedOnlyWhileSomethingWaitsForIt)
{
    ListSprites({"hidden.png", "asked.png"});
    for (const char* file : {"hidden.png", "asked.png"})
        WriteContent(file, AsText(PixelsOf({"R"}).EncodePng()));
    PlayAsTheGame();
    // So that neither is decoded by the time that it is first asked for, however busy the machine is.
    const HeldThreads held;
    const Ref<Texture> hidden = Texture::Load("hidden.png");
    Node& node = Place(Root(), {0, 0, 1, 1});
    node.SetActive(false);
    Image& image = node.Add<Image>();
    image.SetSprite(Sprite::Load("hidden.png"));
    node.SetActive(true);
    image.SetEnabled(false);
    ASSERT_TRUE(hidden->HoldsDecodedPixels());
    ASSERT_FALSE(hidden->IsReadyToDrawSmall());
    Screenshot();
    EXPECT_TRUE(hidden->HoldsDecodedPixels()) << "let go while an outline waited for it";

    const Ref<Texture> asked = Texture::Load("asked.png");
    ASSERT_FALSE(asked->IsReadyToDrawSmall());
    Screenshot();
    Screenshot();
    EXPECT_FALSE(asked->IsOnGpu());
    EXPECT_FALSE(asked->HoldsDecodedPixels()) << "kept though nothing waits for it";
}

// A picture whose levels could not be made, because its file was damaged when it was decoded again, is drawn from its
// full size while it stays on the GPU, and gets its levels when it is next uploaded from a sound file.
TEST_F(Drawing, APictureWhoseLevelsFailedIsShrunkenSmoothlyOnceItIsUploadedAgain)
{
    std::string stripes;
    while (stripes.size() < 256)
        stripes += "WW..";
    const Bytes png = PixelsOf(Rows(256, stripes.substr(1) + "W"), 1).EncodePng();
    const std::string_view sound = AsText(png);
    ListSprites({"stripes.png"}, 256);
    WriteContent("stripes.png", sound);
    MipmapMaker::Force(MipmapMaker::Kind::Cpu);
    const Ref<Sprite> sprite = Sprite::Load("stripes.png");
    Node& picture = Show(Root(), {0, 0, 7, 7}, sprite).GetNode();
    Screenshot();

    WriteContent("stripes.png", "damaged");
    picture.SetOffsets({0, 0}, Vec2(Cell));
    Step(3);
    const Pixels damaged = Screenshot();
    EXPECT_NE(LettersOf(damaged, 1, 1, CellPixels), Rows{"w"});

    WriteContent("stripes.png", sound);
    sprite->GetTexture()->ReleaseFromGpu();
    ExpectScreen({"w"});
}

// Levels that run out of memory while they are made leave their picture drawn from its full size, and the levels of
// the other pictures are still taken up after the next frame.
TEST_F(Drawing, LevelsThatRunOutOfMemoryLeaveTheOthersToBeTakenUp)
{
    if (!FailingAllocations::IsAvailable())
        GTEST_SKIP() << "the sanitized build keeps its own allocator";
    PlayAsTheGame();
    MipmapMaker::Force(MipmapMaker::Kind::Cpu);
    // Made in memory, so each has its levels made from what was uploaded. Only the first level of the larger one,
    // of 256 x 256, is too much for what is left.
    Texture& large = TextureOf(Rows(16, std::string(16, 'W')));
    Texture& small = TextureOf(Rows(4, std::string(4, 'G')));
    Place(Root(), {0, 0, 4, 4}).Add<RawImage>().SetTexture(large);
    Place(Root(), {4, 0, 1, 1}).Add<RawImage>().SetTexture(small);
    HeldThreads held;
    Screenshot();

    {
        const FailingAllocations failing(128 << 10);
        held.LetGo();
        // A repeatable run waits for each in turn, so the larger one, uploaded first, always throws first.
        Texture::SetRepeatable(true);
        EXPECT_THROW(Texture::TakeMadeLevels(), std::bad_alloc);
    }
    Texture::TakeMadeLevels();
    EXPECT_FALSE(large.HasSmallerLevels());
    EXPECT_TRUE(small.HasSmallerLevels());
}

// A decode that runs out of memory gives back its share of the room for decoded pictures that wait for the GPU, so
// that once memory is back the picture is drawn and the next ones are still decoded ahead.
TEST_F(Drawing, ADecodeThatRunsOutOfMemoryLeavesRoomForTheNextPictures)
{
    if (!FailingAllocations::IsAvailable())
        GTEST_SKIP() << "the sanitized build keeps its own allocator";
    // Each decoded is more than may wait at once.
    constexpr int Side = 1536;
    const Bytes png = PixelsOf(Rows(Side, std::string(Side, 'R')), 1).EncodePng();
    ListSprites({"first.png", "next.png"}, Side);
    WriteContent("first.png", AsText(png));
    WriteContent("next.png", AsText(png));
    const Ref<Texture> first = Texture::Load("first.png");
    const Ref<Texture> next = Texture::Load("next.png");
    {
        const FailingAllocations failing(1 << 20);
        EXPECT_THROW(first->Prepare(), std::bad_alloc);
    }
    ASSERT_TRUE(first->Prepare());

    EXPECT_TRUE(next->Expect(false)) << "the decode that failed still holds room";
    EXPECT_TRUE(next->HoldsDecodedPixels());
}

TEST_F(Drawing, ClipsNestAndEndWithTheirSubtree)
{
    Node& outer = Place(Root(), {1, 1, 3, 2});
    outer.Add<RectClip>();
    Fill(outer, {-5, -5, 20, 20}, 'R');
    Node& inner = Place(outer, {2, 1, 4, 4});
    inner.Add<RectClip>();
    Fill(inner, {-5, -5, 20, 20}, 'G');
    Fill(Root(), {5, 0, 1, 1}, 'B');

    ExpectScreen({"......", //
                  ".RRG..", //
                  ".RRR..", //
                  ".....B"});
}

TEST_F(Drawing, MasksTakeTheShapeOfTheirPictureAndNest)
{
    Node& outer = Show(Root(), {1, 1, 4, 3}, SpriteOf({" WWW", "WWWh", "W WW"})).GetNode();
    auto& mask = outer.Add<Mask>();
    mask.SetShowGraphic(false);
    Fill(outer, {1, -5, 20, 20}, 'R');
    Node& inner = Show(outer, {1, -1, 2, 3}, SpriteOf({"W ", "WW", "WW"})).GetNode();
    inner.Add<Mask>();
    Fill(inner, {-5, -5, 20, 20}, 'G');
    Fill(Root(), {5, 0, 1, 1}, 'B');

    ExpectScreen({"..RRR.", //
                  "..GRr.", //
                  "...GR.", //
                  ".....B"});

    mask.SetShowGraphic(true);
    outer.Move({-Cell, -Cell});
    outer.Child(0).SetActive(false);
    ExpectScreen({".WWW..", //
                  "WGWw..", //
                  "W.GW.B"});
}

TEST_F(Drawing, PicturesOfOneTextureShareACallUnlessThatWouldChangeTheirOrder)
{
    Sprite& red = SpriteOf({"R", " "});
    Sprite& green = SpriteOf({"G", " "});
    for (float x = 0; x < 6; x += 2) {
        Show(Root(), {x, 0, 2, 2}, red);
        Show(Root(), {x + 1, 0, 1, 2}, green);
    }
    Fill(Root(), {0, 0, 9, 9}, ' ');
    Fill(Root(), {-3, 0, 2, 2}, 'W');
    EXPECT_EQ(CountDrawCalls(), 2);

    Show(Root(), {3, 0, 1, 2}, red);
    ExpectScreen({"RGRRRG", "......"});
}

TEST_F(Drawing, WhatLiesBeneathIsSkippedOnlyWhileTheCoverHidesAllOfIt)
{
    Show(Root(), {0, 0, 1, 1}, SpriteOf({"W"}));
    Image& cover = Fill(Root(), {0, 0, 15, 9}, '.');
    EXPECT_EQ(CountDrawCalls(), 1);

    cover.SetRenderAlpha(0.5f);
    ExpectScreen({"w."});
    cover.SetRenderAlpha(1);
    cover.GetNode().Move({Cell, 0});
    ExpectScreen({"W."});
    cover.GetNode().Move({-Cell, 0});
    cover.SetSprite(SpriteOf({" "}));
    ExpectScreen({"W."});
}

TEST_F(Drawing, ACaptureIsUprightAndCopiesThroughAMaterialsPasses)
{
    WriteContent("Shaders/Test.glsl", R"(uniform vec4 _Filter;
        vec4 Pass0() { return texture(_MainTex, Uv) * _Filter; }
        vec4 Pass1() { return texture(_MainTex, Uv + vec2(_MainTex_TexelSize.x * 32.0, 0.0)); })");
    WriteContent("Materials/Test.json", R"({"shader": "Test", "properties": {"_Filter": "#ffff00"}})");
    Node& picture = Show(Root(), {0, 0, 2, 2}, SpriteOf({"RG", "BW"})).GetNode();
    RenderTexture captured("Captured", 480, 270);
    auto& capturer = Root().CreateChild("Capturer").Add<Capturer>();
    capturer.StartRoutine(capturer.Capture(captured));
    Step(3);
    EXPECT_EQ(Headless().PictureCount(), 1);
    const std::int64_t readBacks = Gpu::PictureWorkCount();
    EXPECT_EQ(LettersOf(captured.ReadPixels(), 3, 2, CellPixels), (Rows{"RG.", "BW."}));

    const RenderTexture::Temporary half = RenderTexture::GetTemporary(240, 135);
    Gpu::Blit(captured, *half, Material::Load("Test").Get(), 1);
    EXPECT_EQ(LettersOf(half->ReadPixels(), 3, 2, CellPixels / 2), (Rows{"G..", "W.."}));
    EXPECT_EQ(Gpu::PictureWorkCount() - readBacks, 2);

    Gpu::Blit(captured, *half, Material::Load("Test").Get(), 0);
    picture.Destroy();
    Place(Root(), {1, 0, 15, 1080 / Cell}).Add<RawImage>().SetTexture(*half);
    ExpectScreen({".RG.", "..Y."});
}

TEST_F(Drawing, ADistanceFieldIsCutAtOneHalfAndFollowsItsUpdates)
{
    const auto field = Texture::CreateAlpha("Field", 3, 2);
    auto& image = Place(Root(), {0, 0, 3, 2}).Add<RawImage>();
    image.SetTexture(*field);
    image.SetMaterial(Material::DistanceField());
    image.SetColor(ColorOf('G'));
    field->UpdateAlpha(0, 0, 2, 1, Bytes{160, 100});
    ExpectScreen({"...", "G.."});

    field->UpdateAlpha(2, 1, 1, 1, Bytes{160});
    ExpectScreen({"..G", "G.."});
    EXPECT_THROW(field->UpdateAlpha(2, 1, 2, 1, Bytes{1, 2}), std::invalid_argument);
}

// A texture's name may come from a content file, and the message of an error is read only as far as its first NUL.
TEST_F(Drawing, ATextureThatCannotBeMadeOrUpdatedIsNamedWholeInTheError)
{
    const std::string name("odd\0name", 8);
    const auto messageOf = [](const std::function<void()>& attempt) {
        try {
            attempt();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(messageOf([&] { Texture::FromPixels(name, {0, 1, {}}); }), "The texture 'odd\\x00name' cannot be 0 x 1");
    EXPECT_EQ(messageOf([&] {
                  Texture::FromPixels(name, {1, 1, Bytes(3)});
              }),
              "The pixels of 'odd\\x00name' do not match its size");
    const auto field = Texture::CreateAlpha(name, 1, 1);
    EXPECT_EQ(messageOf([&] {
                  field->UpdateAlpha(0, 0, 2, 1, Bytes{1, 2});
              }),
              "The update does not fit the texture 'odd\\x00name'");
}

TEST_F(Drawing, ASpriteIsDecodedWhenItIsDrawnAndLetGoWhileNothingShowsIt)
{
    ListSprites({"shown.png", "hidden.png"});
    WriteContent("shown.png", AsText(PixelsOf({"R"}).EncodePng()));
    WriteContent("hidden.png", AsText(PixelsOf({"G"}).EncodePng()));
    Show(Root(), {0, 0, 1, 1}, Sprite::Load("shown.png"));
    Node& hidden = Show(Root(), {1, 0, 1, 1}, Sprite::Load("hidden.png")).GetNode();
    EXPECT_FALSE(Texture::Load("shown.png")->IsOnGpu());
    ExpectScreen({"RG"});

    hidden.SetActive(false);
    Resources::UnloadUnused();
    EXPECT_TRUE(Texture::Load("shown.png")->IsOnGpu());
    EXPECT_FALSE(Texture::Load("hidden.png")->IsOnGpu());
    hidden.SetActive(true);
    ExpectScreen({"RG"});
}

// Nor is it ready to be drawn small, so that an outline baked from it waits for it instead of showing nothing.
TEST_F(Drawing, APictureOnItsWayIsLeftOutUntilItHasArrived)
{
    ListSprites({"late.png"});
    const auto late = std::make_shared<ArrivingFiles>();
    late->OnTheirWay = {"late.png"};
    Resources::SetLateFiles(late);
    Show(Root(), {0, 0, 1, 1}, Sprite::Load("late.png"));
    ExpectScreen({"."});
    ExpectScreen({"."});
    EXPECT_FALSE(Texture::Load("late.png")->IsReadyToDrawSmall());
    EXPECT_EQ(CountInLog("late.png has not arrived yet"), 1);

    WriteContent("late.png", AsText(PixelsOf({"R"}).EncodePng()));
    late->OnTheirWay.clear();
    EXPECT_TRUE(Texture::Load("late.png")->IsReadyToDrawSmall());
    ExpectScreen({"R"});
}

// As when a page's network has failed and then recovered.
TEST_F(Drawing, APictureWhoseFileFailedToComeShowsOnceTheFileIsOnItsWayAgainAndHasCome)
{
    ExpectLog("The picture late.png is missing or damaged");
    ListSprites({"late.png"});
    const auto late = std::make_shared<ArrivingFiles>();
    Resources::SetLateFiles(late);
    Show(Root(), {0, 0, 1, 1}, Sprite::Load("late.png"));
    ExpectScreen({"."});

    late->OnTheirWay = {"late.png"};
    ExpectScreen({"."});
    WriteContent("late.png", AsText(PixelsOf({"R"}).EncodePng()));
    late->OnTheirWay.clear();
    ExpectScreen({"R"});
    EXPECT_EQ(CountInLog("late.png is missing or damaged"), 1);
}

TEST_F(Drawing, APictureDecodedAheadForAFrameThatDoesNotDrawItIsLetGoAndShowsLater)
{
    ListSprites({"faded.png"});
    WriteContent("faded.png", AsText(PixelsOf({"R"}).EncodePng()));
    Node& node = Place(Root(), {0, 0, 1, 1});
    node.SetActive(false);
    Image& image = node.Add<Image>();
    image.SetSprite(Sprite::Load("faded.png"));
    image.SetAlpha(0);
    node.SetActive(true);
    const Ref<Texture> texture = Texture::Load("faded.png");
    EXPECT_TRUE(texture->HoldsDecodedPixels());
    ExpectScreen({"."});
    EXPECT_FALSE(texture->IsOnGpu());
    EXPECT_FALSE(texture->HoldsDecodedPixels());

    image.SetAlpha(1);
    ExpectScreen({"R"});
}

TEST_F(Drawing, ADamagedPictureOrShaderWarnsOnceAndDrawsNothing)
{
    ListSprites({"cut.png", "missing.jpg"});
    WriteContent("cut.png", AsText(PixelsOf({"R"}).EncodePng()).substr(0, 60));
    WriteContent("Shaders/Cut.glsl", "vec4 Pass0() { return");
    const auto material = Material::FromShader("Cut");
    Fill(Root(), {0, 0, 3, 1}, 'B');
    ExpectScreen({"BBB"});

    Root().Child(0).Get<Image>().SetColor(ColorOf('G'));
    Show(Root(), {0, 0, 15, 9}, Sprite::Load("missing.jpg"));
    Show(Root(), {0, 0, 1, 1}, Sprite::Load("cut.png"));
    Fill(Root(), {1, 0, 1, 1}, 'W').SetMaterial(*material);
    // The cover is found to be missing only once what it would hide has been skipped. The last frame must not show.
    ExpectScreen({"..."});
    ExpectScreen({"GGG"});
    for (const char* text : {"cut.png", "missing.jpg", "shader Cut"}) {
        ExpectLog(text);
        EXPECT_EQ(CountInLog(text), 1) << text;
    }
}

} // namespace
