#include "engine/base/Printable.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <iterator>

namespace {

// Controls, the line and paragraph separators, and the marks that turn the direction of what follows.
bool IsShown(char32_t character)
{
    const bool isControl = character < 0x20 || (character >= 0x7F && character <= 0x9F);
    const bool isBreak = character == 0x2028 || character == 0x2029;
    const bool isDirection = character == 0x061C || character == 0x200E || character == 0x200F ||
                             (character >= 0x202A && character <= 0x202E) ||
                             (character >= 0x2066 && character <= 0x2069);
    return !isControl && !isBreak && !isDirection;
}

} // namespace

std::string Printable(std::string_view text)
{
    std::string printable;
    printable.reserve(text.size());
    while (!text.empty()) {
        std::string_view rest = text;
        const char32_t character = TakeCharacter(rest);
        const std::string_view bytes = text.substr(0, text.size() - rest.size());
        // A malformed byte is written on its own, and what follows it is read afresh.
        const bool isWellFormed = EncodeUtf8(std::u32string_view(&character, 1)) == bytes;
        if (isWellFormed && IsShown(character)) {
            printable += bytes;
        } else {
            for (const char byte : isWellFormed ? bytes : bytes.substr(0, 1))
                fmt::format_to(std::back_inserter(printable), "\\x{:02x}", static_cast<unsigned char>(byte));
        }
        text.remove_prefix(isWellFormed ? bytes.size() : 1);
    }
    return printable;
}
