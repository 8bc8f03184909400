/*
 * Lays out and draws labels on a black backdrop, then checks line breaks, fitted sizes and
 * screenshot pixels. The fixture's helpers add a label under the root, turn its laid-out lines
 * back into strings and reduce a screenshot to the box of its bright pixels.
 */
#include "engine/text/Text.h"

#include "engine/storage/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "support/TreeTest.h"

namespace {

using Lines = std::vector<std::string>;

struct Texts : TreeTest {
    Texts() { Build(R"({"name": "Paper", "anchors": "stretch", "components": {"Image": {"_color": "#000000"}}})"); }

    static Text& Label(std::string_view text, Vec2 size, float fontSize = 100)
    {
        Text& label = Root().CreateChild("Label").Add<Text>();
        label.GetNode().SetSize(size);
        label.SetFontSize(fontSize);
        label.SetText(text);
        return label;
    }

    // First and Last are inclusive code point indexes, hence the decoding before the cut and the +
    // 1: "one two " is 0 to 7, eight characters.
    static Lines LinesOf(Text& label)
    {
        Lines lines;
        for (const TextLine& line : label.ForceLayout())
            lines.push_back(EncodeUtf8(DecodeUtf8(label.GetText()).substr(line.First, line.Last - line.First + 1)));
        return lines;
    }

    // Reads just the first of a pixel's four bytes, which is enough for light text on black.
    static int Brightness(const Pixels& picture, int x, int y) { return picture.Data[(y * picture.Width + x) * 4]; }

    // A picture without bright pixels gives a default Rectangle.
    static Rectangle InkOf(const Pixels& picture)
    {
        std::optional<Rectangle> ink;
        for (int y = 0; y < picture.Height; ++y)
            for (int x = 0; x < picture.Width; ++x)
                if (Brightness(picture, x, y) > 128)
                    ink = ink.value_or(Rectangle::FromCorners({x, y}, {x, y})).Including({x, y});
        return ink.value_or(Rectangle{});
    }
};

TEST(Utf8, MalformedBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(DecodeUtf8("aé語😀"), U"aé語😀");
    EXPECT_EQ(EncodeUtf8(U"aé語😀"), "aé語😀");
    // A genuine U+FFFD is valid input, so finding one in decoded text does not prove the bytes
    // were bad.
    EXPECT_TRUE(IsValidUtf8("aé語😀\uFFFD"));
    // A stray continuation byte, an overlong form, a cut-off sequence, a surrogate and impossible
    // bytes: each run yields one replacement, and the z after it survives.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE8", "\xED\xA0\x80", "\xFF\xBF\xBF\xBF"}) {
        EXPECT_EQ(DecodeUtf8(std::string(bad) + "z"), U"\uFFFDz");
        EXPECT_FALSE(IsValidUtf8(std::string(bad) + "z")) << bad;
    }
}

TEST_F(Texts, LinesBreakWhereEachScriptAllows)
{
    // Spaces and newlines stay on the line they end. The full stop may not open a line, so 語 moves
    // down with it although three characters fit in 350. Korean breaks at the space, not between
    // syllables.
    const std::tuple<const char*, float, Lines> cases[] = {
        {"one two three", 420, {"one two ", "three"}},
        {"a\n\nb", 420, {"a\n", "\n", "b"}},
        {"mmmmm", 300, {"mmm", "mm"}},
        {"mm mm ?", 400, {"mm ", "mm ?"}},
        {"日本語日本", 350, {"日本語", "日本"}},
        {"日本語。日", 350, {"日本", "語。日"}},
        {"한국 한국어", 400, {"한국 ", "한국어"}},
        {"no width", 0, {}},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(LinesOf(Label(text, {width, 500})), lines);
}

TEST_F(Texts, ATextShrinksJustEnoughToFitWithItsWordsWhole)
{
    Text& label = Label("Einstellungen öffnen", {400, 400});
    label.SetMinFontSize(20);
    EXPECT_EQ(LinesOf(label), (Lines{"Einstellungen ", "öffnen"}));
    // Line widths are per unit of font size, so the product is in the units of the box, just under
    // its 400.
    EXPECT_NEAR(label.ForceLayout()[0].Width * label.FittedFontSize(), 396, 5);

    // With width to spare, height decides: 65 allows a size of about 50, a line being some 1.3
    // times its font size.
    label.GetNode().SetSize({2000, 65});
    EXPECT_NEAR(label.FittedFontSize(), 50, 1);
    label.GetNode().SetSize({2000, 400});
    EXPECT_EQ(label.FittedFontSize(), 100);
}

TEST_F(Texts, ALetterIsDrawnUprightSharpAndWhereItIsAligned)
{
    Text& label = Label("L", {1000, 800}, 400);
    const Pixels picture = Screenshot();
    const Rectangle ink = InkOf(picture);
    EXPECT_TRUE(IsNear(ink.Center(), Middle, 20));
    EXPECT_NEAR(ink.height, 284, 8);
    // Rows count upwards: the foot of the L is lit near the bottom right, while the top right
    // stays black.
    EXPECT_EQ(Brightness(picture, ink.Right() - 30, ink.y + 30), 255);
    EXPECT_EQ(Brightness(picture, ink.Right() - 30, ink.Top() - 30), 0);
    EXPECT_EQ(Brightness(picture, ink.x - 2, 540), 0);
    EXPECT_EQ(Brightness(picture, ink.x + 2, 540), 255);

    label.SetAlignment(TextAlignment::Right, VerticalAlignment::Top);
    EXPECT_TRUE(IsNear(InkOf(Screenshot()).Max(), Middle + Vec2(500, 282), 20));
}

TEST_F(Texts, TheRightToLeftFlagTurnsTheOrderRound)
{
    Text& label = Label("H1", {1000, 400});
    const Pixels expected = Screenshot();
    label.SetText("1H");
    // Shows that the order is visible in the pixels; otherwise the match below would prove
    // nothing.
    EXPECT_FALSE(Screenshot().Data == expected.Data);
    label.SetRightToLeft(true);
    const Pixels turned = Screenshot();
    for (int x = 800; x < 1100; ++x)
        ASSERT_NEAR(Brightness(turned, x, 540), Brightness(expected, x, 540), 2);
}

TEST_F(Texts, JoinedArabicLettersShowNoSeams)
{
    // These are medial forms, which join on both sides, so the stroke should run on through the
    // whole word.
    Text& label = Label("\uFE92\uFE92\uFEB4\uFE92\uFEE8\uFE92", {1900, 600});
    for (const float size : {19.f, 26.f, 37.f, 61.f, 300.f}) {
        label.SetFontSize(size);
        const Pixels picture = Screenshot();
        // 0.45 instead of half the width keeps the scan clear of the word's outer ends.
        const int reach = static_cast<int>(label.ForceLayout()[0].Width * size * 0.45f);
        const int baseline = static_cast<int>(540 - 0.35f * size);
        int darkest = 255;
        for (int x = 960 - reach; x < 960 + reach; ++x) {
            int stroke = 0;
            for (int y = baseline; y < baseline + 0.2f * size; ++y)
                stroke = std::max(stroke, Brightness(picture, x, y));
            // Takes each column's brightest pixel in the band, then the darkest of those: a gap
            // between two letters would show as one dim column.
            darkest = std::min(darkest, stroke);
        }
        EXPECT_GT(darkest, 235) << size;
    }
}

TEST_F(Texts, ADamagedFontIsLeftOut)
{
    const std::string font(AsText(*Resources::Read("Fonts/Nunito-ExtraBold.ttf")));
    UseTempContent();
    ExpectLog("is missing or damaged");
    // The step grows with the offset (0, 1, 2, 3, 5, 7, 10, 14), testing the start densely and a
    // large file in few rounds.
    for (std::size_t at = 0; at < font.size(); at += 1 + at / 3) {
        std::string mutated = font;
        mutated[at] ^= 0x55;
        for (const std::string& damaged : {mutated, font.substr(0, at)}) {
            WriteContent("Fonts/Bad.ttf", damaged);
            EXPECT_EQ(Font::Load("Bad"), nullptr) << at;
        }
    }

    WriteContent("Fonts/Good.ttf", font);
    // Bad.ttf still holds the loop's last truncated copy, so the search must pass both it and the
    // absent font to reach Good.
    WriteContent("fonts.json", R"({"main": "Bad", "fallbacks": ["Absent", "Good"]})");
    Label("語A", {500, 200});
    EXPECT_EQ(Fonts::Find(U'A')->Owner->Name(), "Good");
    EXPECT_GT(InkOf(Screenshot()).height, 50);
}

} // namespace
