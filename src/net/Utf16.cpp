#include "net/Utf16.h"

#include "engine/text/Utf8.h"

namespace {

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t FirstBeyondBasicPlane = 0x10000;

bool IsSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + 0x400;
}

} // namespace

std::u16string ToUtf16(std::string_view utf8)
{
    std::u16string units;
    for (const char32_t character : DecodeUtf8(utf8)) {
        if (character < FirstBeyondBasicPlane) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(FirstHighSurrogate + ((character - FirstBeyondBasicPlane) >> 10));
            units += static_cast<char16_t>(FirstLowSurrogate + (character & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units)
{
    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool isHigh = IsSurrogate(unit, FirstHighSurrogate);
        if (isHigh && i + 1 < units.size() && IsSurrogate(units[i + 1], FirstLowSurrogate))
            characters += FirstBeyondBasicPlane + ((unit & 0x3FF) << 10) + (units[++i] & 0x3FF);
        else
            characters += isHigh || IsSurrogate(unit, FirstLowSurrogate) ? U'\uFFFD' : unit;
    }
    return EncodeUtf8(characters);
}
