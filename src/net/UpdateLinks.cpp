#include "net/UpdateLinks.h"

#include "engine/text/Utf8.h"
#include "net/Utf16.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

struct CodeRange {
    char32_t First;
    char32_t Last;
};

// Every space, line and paragraph separator, control and format character of Unicode 15, in order.
constexpr CodeRange Unseen[] = {
    {0x0000, 0x0020},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x1680, 0x1680},
    {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},
    {0x3000, 0x3000},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

// Unicode's default-ignorable code points, which a renderer shows as nothing, and the Braille blank, which a font draws
// as nothing; the Hangul fillers, blank as well, are among the former. In order.
constexpr CodeRange Ignorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x2800, 0x2800},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

template <std::size_t Count>
bool IsIn(const CodeRange (&ranges)[Count], char32_t character)
{
    const auto after = std::upper_bound(std::begin(ranges), std::end(ranges), character,
                                        [](char32_t code, const CodeRange& range) { return code < range.First; });
    return after != std::begin(ranges) && character <= std::prev(after)->Last;
}

} // namespace

bool UpdateLinks::IsAllowed(std::string_view url)
{
    if (!url.starts_with("https://") && !url.starts_with("itms-apps://"))
        return false;
    if (!IsValidUtf8(url) || ToUtf16(url).size() > MaxLength)
        return false;
    const std::u32string characters = DecodeUtf8(url);
    return std::none_of(characters.begin(), characters.end(), IsUnseen);
}

bool UpdateLinks::IsUnseen(char32_t character)
{
    return IsIn(Unseen, character) || IsIn(Ignorable, character);
}
