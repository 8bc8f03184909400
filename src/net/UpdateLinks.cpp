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
    const auto after = std::upper_bound(std::begin(Unseen), std::end(Unseen), character,
                                        [](char32_t code, const CodeRange& range) { return code < range.First; });
    return after != std::begin(Unseen) && character <= std::prev(after)->Last;
}
