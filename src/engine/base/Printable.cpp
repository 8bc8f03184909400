/*
 * Copies text one character at a time and escapes what is malformed or a control. Each pass
 * removes at least one byte, so the loop ends.
 */
#include "engine/base/Printable.h"

#include "engine/base/Unseen.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <iterator>

std::string Printable(std::string_view text)
{
    std::string printable;
    printable.reserve(text.size());
    while (!text.empty()) {
        std::string_view rest = text;
        const char32_t character = TakeCharacter(rest);
        // The bytes that were taken as one character. Encoding it again must give the same bytes,
        // or the input was malformed.
        const std::string_view bytes = text.substr(0, text.size() - rest.size());
        // A malformed byte is written on its own, and what follows it is read afresh.
        const bool isWellFormed = EncodeUtf8(std::u32string_view(&character, 1)) == bytes;
        if (isWellFormed && UnseenKind(character) != Unseen::Control) {
            printable += bytes;
        } else {
            // A lone byte 0xFF becomes \xff. The cast keeps a signed char from being formatted as
            // a negative number.
            for (const char byte : isWellFormed ? bytes : bytes.substr(0, 1))
                fmt::format_to(std::back_inserter(printable), "\\x{:02x}", static_cast<unsigned char>(byte));
        }
        text.remove_prefix(isWellFormed ? bytes.size() : 1);
    }
    return printable;
}
