/*
 * Converts between UTF-8 and code points, one character at a time. Least and Lead serve both
 * directions, and the validity check simply decodes, encodes and compares.
 */
#include "engine/text/Utf8.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;
// By the number of bytes that follow the first.
constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char Lead[] = {0, 0xC0, 0xE0, 0xF0};

} // namespace

char32_t TakeCharacter(std::string_view& utf8)
{
    const auto first = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (first < 0x80)
        return first;
    // A first byte of 0xF8 or more also lands here, and its code then comes out above 0x10FFFF.
    const std::size_t following = first >= Lead[3] ? 3 : first >= Lead[2] ? 2 : 1;
    if (first < Lead[1] || following > utf8.size())
        return Replacement;

    char32_t code = first - Lead[following];
    for (const char byte : utf8.substr(0, following)) {
        // Just the first byte has been taken so far, so reading resumes at the next one.
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        // E2 82 AC gives 2, then 0x82, then 0x20AC.
        code = code << 6 | (byte & 0x3F);
    }
    utf8.remove_prefix(following);
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // The least value for the length rejects overlong forms: C0 80 would give 0, below 0x80.
    return code < Least[following] || code > 0x10FFFF || isSurrogate ? Replacement : code;
}

std::u32string DecodeUtf8(std::string_view utf8)
{
    std::u32string characters;
    while (!utf8.empty())
        characters += TakeCharacter(utf8);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    std::string utf8;
    for (const char32_t code : characters) {
        int following = code >= Least[3] ? 3 : code >= Least[2] ? 2 : code >= Least[1] ? 1 : 0;
        utf8 += static_cast<char>(Lead[following] | code >> 6 * following);
        while (following-- > 0)
            utf8 += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return utf8;
}

// A U+FFFD properly written in the text encodes back to itself, and so counts as valid.
bool IsValidUtf8(std::string_view utf8)
{
    // Only a malformed byte decodes to something that does not encode back to it.
    return EncodeUtf8(DecodeUtf8(utf8)) == utf8;
}
