/*
 * Decides where a line may end, from the two characters on either side of the gap.
 */
#include "engine/text/LineBreaking.h"

#include "engine/base/Lists.h"

#include <string_view>

namespace {

constexpr std::u32string_view NeverFirst = U".,:;!?%)]}»…、。，．：；！？）］｝」』】〉》”’・ー々〜～"
                                           U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view NeverLast = U"([{«（［｛「『【〈《“‘";

// Hangul syllables, from 0xAC00, lie outside these ranges, so Korean text waits for a space.
bool IsWrittenWithoutSpaces(char32_t code)
{
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFF9F) || (code >= 0x20000 && code <= 0x3FFFF);
}

} // namespace

bool IsSpace(char32_t code)
{
    return Contains(std::u32string_view(U" \t\r\n\u3000"), code);
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    // Prohibitions come first and win. None before a space means that a run of spaces stays on the
    // line it ends.
    if (IsSpace(after) || Contains(NeverFirst, after) || Contains(NeverLast, before))
        return false;
    return IsSpace(before) || before == U'-' || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}
