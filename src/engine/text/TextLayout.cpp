/*
 * Turns text into measured characters, breaks them into lines and looks for a font size that fits.
 * Update redoes as little as it can: new text or a new font order calls for FindGlyphs and Fit, a
 * new frame for Fit alone. That works because characters are measured in ems, so trying another
 * size changes the room and not the characters. Each try replaces _lines, so the last one must be
 * at the size that is kept.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Lists.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/Utf8.h"

#include <limits>
#include <optional>

namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
// In ems: a rectangle that was sized to its text still holds it after rounding.
constexpr float Slack = 0.01f;
constexpr int ShrinkSteps = 7;

Glyph* ShapeOf(char32_t code)
{
    if (code == U'\n')
        return nullptr;
    if (Glyph* glyph = Fonts::Find(code))
        return glyph;
    // An unknown kind of space borrows the plain one's shape, rather than showing as a box.
    return IsSpace(code) ? Fonts::Find(U' ') : Fonts::MissingGlyph();
}

bool IsJoinedForm(const TextLayout::Character& character)
{
    return character.Code >= 0xFE70 && character.Code <= 0xFEFC;
}

} // namespace

void TextLayout::Update(const std::string& text, const Frame& frame)
{
    const bool needsGlyphs = text != _text || _fontsVersion != Fonts::Version();
    if (!needsGlyphs && frame == _frame)
        return;
    _frame = frame;
    if (needsGlyphs) {
        _text = text;
        _fontsVersion = Fonts::Version();
        FindGlyphs();
    }
    Fit();
}

void TextLayout::FindGlyphs()
{
    _characters.clear();
    for (std::string_view rest = _text; !rest.empty();) {
        const char32_t code = TakeCharacter(rest);
        Glyph* shape = ShapeOf(code);
        _characters.push_back({code, shape, shape ? shape->Advance : 0});
    }
    // Arabic is measured in one order and drawn in the other, and must be just as wide in both.
    if (AnyOf(_characters, IsJoinedForm))
        return;
    for (std::size_t i = 1; i < _characters.size(); ++i) {
        const Glyph* left = _characters[i - 1].Shape;
        const Glyph* right = _characters[i].Shape;
        if (left && right && left->Owner == right->Owner)
            _characters[i - 1].Kerning = left->Owner->Kerning(*left, *right);
    }
}

void TextLayout::Fit()
{
    // Without a limit only line breaks end a line, which gives the preferred width. The height is
    // replaced below by that of the wrapped text, before any shrinking.
    BreakLines(Unbounded);
    _preferredSize = Extent() * _frame.FontSize;
    _fontSize = _frame.FontSize;
    // FitsAt divides by the font size, so this must come before it.
    if (!(_frame.Size.x > 0 && _fontSize > 0)) {
        _lines.clear();
        return;
    }
    const bool fits = FitsAt(_fontSize);
    _preferredSize.y = Extent().y * _fontSize;
    if (!fits && _frame.MinFontSize > 0 && _frame.MinFontSize < _fontSize)
        Shrink();
}

// Halves the range between a size taken to fit and one that does not. From 40 down to 12, seven
// steps leave 28 / 128, about 0.2. When nothing fits, the smallest size remains.
void TextLayout::Shrink()
{
    float tooLarge = _frame.FontSize;
    _fontSize = _frame.MinFontSize;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float size = (_fontSize + tooLarge) / 2;
        (FitsAt(size) ? _fontSize : tooLarge) = size;
    }
    // The last size tried may have been too large, so the lines are broken again at the chosen
    // one.
    FitsAt(_fontSize);
}

// Leaves the lines as they are at that size.
bool TextLayout::FitsAt(float fontSize)
{
    // A width of 400 at size 40 gives 10.01 ems.
    const Vec2 room = _frame.Size / fontSize + Slack;
    const bool keepsWordsWhole = BreakLines(_frame.Wrap ? room.x : Unbounded);
    const Vec2 extent = Extent();
    return keepsWordsWhole && extent.x <= room.x && extent.y <= room.y;
}

// False when a word had to be split.
bool TextLayout::BreakLines(float maxWidth)
{
    bool splitsWord = false;
    _lines.clear();
    // A line holds at least one character, so this always moves on. A line break at the very end
    // adds no empty line.
    for (int first = 0; first < CountOf(_characters); first = _lines.back().Last + 1)
        _lines.push_back(NextLine(first, maxWidth, splitsWord));
    return !splitsWord;
}

TextLine TextLayout::NextLine(int first, float maxWidth, bool& splitsWord) const
{
    TextLine line{first, first, 0};
    std::optional<TextLine> atLastBreak;
    float pen = 0;
    for (int i = first; i < CountOf(_characters); ++i) {
        const Character& character = _characters[i];
        // Width is still 0 at the line's first character, so this never looks back past it.
        if (line.Width > 0 && CanBreakBetween(_characters[i - 1].Code, character.Code))
            atLastBreak = line;
        if (!IsSpace(character.Code)) {
            // With a limit of 3 and advances of 1, "ab cd" overflows at c and goes back to the
            // break after the space: characters 0 to 2, width 2. "abcd" has no break, so it is
            // split after c.
            if (line.Width > 0 && pen + character.Advance > maxWidth) {
                splitsWord |= !atLastBreak;
                return atLastBreak.value_or(line);
            }
            line.Width = pen + character.Advance;
        }
        line.Last = i;
        if (character.Code == U'\n')
            break;
        pen += character.Advance + character.Kerning;
    }
    return line;
}

Vec2 TextLayout::Extent() const
{
    float width = 0;
    for (const TextLine& line : _lines)
        width = std::max(width, line.Width);
    // Spacing counts between lines only: three lines at 1.5 are 1.3 * (1 + 3) = 5.2 ems high.
    return {width, _lines.empty() ? 0 : LineHeight * (1 + _frame.LineSpacing * (CountOf(_lines) - 1))};
}
