/*
 * Turns Arabic text into presentation forms for a renderer that knows nothing of joining or
 * direction. The text is decoded, stripped of marks, joined letter by letter, and then has its
 * left-to-right runs reversed and its other brackets mirrored. Shape stops there, so that lines
 * can be broken first, and ShapeSingleLine also reverses the whole.
 */
#include "core/localization/ArabicShaper.h"

#include "engine/base/Lists.h"
#include "engine/text/Utf8.h"

namespace {

// A Right letter joins only to the letter before it.
enum class Joining { None, Right, Dual };

// The isolated, final, initial and medial forms are consecutive; a Right letter has only the first two.
struct Letter {
    char32_t Code;
    Joining Joins;
    // The base of the letter's forms: adding 1 gives the final, 2 the initial and 3 the medial.
    char32_t Isolated;
};

struct Span {
    char32_t First;
    char32_t Last;

    bool Holds(char32_t code) const { return code >= First && code <= Last; }
};

// The stretching stroke has no entry among the letters. It joins on both sides but keeps its own
// code.
constexpr char32_t Tatweel = 0x0640;
constexpr char32_t Lam = 0x0644;
constexpr Joining None = Joining::None, Right = Joining::Right, Dual = Joining::Dual;

constexpr Letter Letters[] = {
    {0x0621, None, 0xFE80},  {0x0622, Right, 0xFE81}, {0x0623, Right, 0xFE83}, {0x0624, Right, 0xFE85},
    {0x0625, Right, 0xFE87}, {0x0626, Dual, 0xFE89},  {0x0627, Right, 0xFE8D}, {0x0628, Dual, 0xFE8F},
    {0x0629, Right, 0xFE93}, {0x062A, Dual, 0xFE95},  {0x062B, Dual, 0xFE99},  {0x062C, Dual, 0xFE9D},
    {0x062D, Dual, 0xFEA1},  {0x062E, Dual, 0xFEA5},  {0x062F, Right, 0xFEA9}, {0x0630, Right, 0xFEAB},
    {0x0631, Right, 0xFEAD}, {0x0632, Right, 0xFEAF}, {0x0633, Dual, 0xFEB1},  {0x0634, Dual, 0xFEB5},
    {0x0635, Dual, 0xFEB9},  {0x0636, Dual, 0xFEBD},  {0x0637, Dual, 0xFEC1},  {0x0638, Dual, 0xFEC5},
    {0x0639, Dual, 0xFEC9},  {0x063A, Dual, 0xFECD},  {0x0641, Dual, 0xFED1},  {0x0642, Dual, 0xFED5},
    {0x0643, Dual, 0xFED9},  {0x0644, Dual, 0xFEDD},  {0x0645, Dual, 0xFEE1},  {0x0646, Dual, 0xFEE5},
    {0x0647, Dual, 0xFEE9},  {0x0648, Right, 0xFEED}, {0x0649, Right, 0xFEEF}, {0x064A, Dual, 0xFEF1},
};

// The ligatures that a lam makes with each alef after it.
constexpr Letter LamAlef[] = {
    {0x0622, Right, 0xFEF5}, {0x0623, Right, 0xFEF7}, {0x0625, Right, 0xFEF9}, {0x0627, Right, 0xFEFB}};

constexpr Span Arabic{0x0600, 0x06FF};
// Shaped letters lie here, outside the basic block, so a search in shaped text has to look in
// both.
constexpr Span PresentationForms{0xFB50, 0xFEFF};

// The digits of every script and the letters of the others, by whole blocks beyond Latin.
constexpr Span LeftToRight[] = {
    {'0', '9'},       {'A', 'Z'},       {'a', 'z'},         {0xAA, 0xAA},       {0xB5, 0xB5},     {0xBA, 0xBA},
    {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x02C1},     {0x0370, 0x05FF},   {0x0660, 0x0669}, {0x06F0, 0x06F9},
    {0x0700, 0x1FFF}, {0x3041, 0x30FA}, {0x30FC, 0xD7FF},   {0xF900, 0xFB4F},   {0xFF10, 0xFF19}, {0xFF21, 0xFF3A},
    {0xFF41, 0xFF5A}, {0xFF66, 0xFFDC}, {0x10000, 0x1EFFF}, {0x20000, 0x3FFFF},
};

template <class Table>
const Letter* Find(const Table& table, char32_t code)
{
    return FindIf(table, [=](const Letter& letter) { return letter.Code == code; });
}

Joining JoiningOf(char32_t code)
{
    // Whatever is not in the table, such as a space, a digit or the 0 that stands for the end of
    // the text, joins nothing.
    const Letter* letter = Find(Letters, code);
    return letter ? letter->Joins : code == Tatweel ? Dual : None;
}

bool IsMark(char32_t code)
{
    return (code >= 0x064B && code <= 0x065F) || code == 0x0670;
}

bool IsLeftToRight(char32_t code)
{
    return AnyOf(LeftToRight, [=](Span span) { return span.Holds(code); });
}

bool IsArabicForm(char32_t code)
{
    return Arabic.Holds(code) || PresentationForms.Holds(code);
}

char32_t Mirror(char32_t code)
{
    constexpr std::u32string_view Pairs = U"()[]{}«»";
    const int index = IndexOf(Pairs, code);
    // Partners sit side by side at an even and an odd index, so flipping the lowest bit goes from
    // one to the other: 0 to 1 and 1 to 0.
    return index < 0 ? code : Pairs[index ^ 1];
}

std::u32string JoinLetters(const std::u32string& source)
{
    std::u32string joined;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char32_t next = i + 1 < source.size() ? source[i + 1] : 0;
        const Letter* letter = Find(Letters, source[i]);
        // Only a Dual letter reaches out to the one after it. This has to be worked out before a
        // ligature moves the index on. After a ligature the previous character is its alef, a
        // Right letter, so the next letter correctly starts afresh.
        const bool joinsBefore = i > 0 && JoiningOf(source[i - 1]) == Dual;
        // A lam and the alef after it become one character, and the extra step skips the alef. The
        // ligature is a Right letter, so it can take the final form but never joins onward.
        if (const Letter* ligature = source[i] == Lam ? Find(LamAlef, next) : nullptr) {
            letter = ligature;
            ++i;
        }
        if (!letter || letter->Joins == None) {
            joined += source[i];
            continue;
        }
        const bool joinsAfter = letter->Joins == Dual && JoiningOf(next) != None;
        // For beh and alef, beh has no letter before it and one after, giving 0xFE8F + 2 = 0xFE91,
        // the initial form. Alef follows a Dual letter and gives 0xFE8D + 1 = 0xFE8E, the final
        // form. A Right letter never gets the 2, so it stays within its two forms.
        joined += static_cast<char32_t>(letter->Isolated + (joinsBefore ? 1 : 0) + (joinsAfter ? 2 : 0));
    }
    return joined;
}

// A run reaches to the last left-to-right character before the next Arabic one. Arabic's own digits are part of it.
void ReverseLeftToRightRuns(std::u32string& text)
{
    for (auto first = text.begin(); first != text.end();) {
        auto end = first + 1;
        if (!IsLeftToRight(*first)) {
            *first = Mirror(*first);
        } else {
            // Spaces and signs inside a run belong to it, but trailing ones do not. In "12:30!"
            // the run is "12:30", which becomes "03:21", and the later reversal of the line
            // restores it. Brackets inside a run are not mirrored, because they too are turned
            // twice.
            for (auto next = end; next != text.end() && (IsLeftToRight(*next) || !IsArabicForm(*next)); ++next)
                if (IsLeftToRight(*next))
                    end = next + 1;
            std::reverse(first, end);
        }
        first = end;
    }
}

std::u32string ShapeCharacters(std::string_view text)
{
    std::u32string source = DecodeUtf8(text);
    // Marks go first, since one left between two letters would look like a neighbour that does not
    // join and would break the word apart.
    std::erase_if(source, IsMark);
    std::u32string shaped = JoinLetters(source);
    ReverseLeftToRightRuns(shaped);
    return shaped;
}

} // namespace

bool ArabicShaper::HasArabic(std::string_view text)
{
    // Only the basic block counts, its digits and punctuation included. Text made up of
    // presentation forms alone is passed through unshaped.
    while (!text.empty())
        if (Arabic.Holds(TakeCharacter(text)))
            return true;
    return false;
}

std::string ArabicShaper::Shape(std::string_view text)
{
    return HasArabic(text) ? EncodeUtf8(ShapeCharacters(text)) : std::string(text);
}

std::string ArabicShaper::ShapeSingleLine(std::string_view text)
{
    if (!HasArabic(text))
        return std::string(text);
    std::u32string shaped = ShapeCharacters(text);
    // This turns the order of the lines as well, so a text with line breaks would come out last
    // line first.
    std::reverse(shaped.begin(), shaped.end());
    return EncodeUtf8(shaped);
}
