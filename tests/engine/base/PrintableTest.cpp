#include "engine/base/Printable.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableTest, OnlyWhatShowsAsItselfIsKeptAndEveryOtherByteIsEscaped)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Eng \"1\" \\ лиса 🦊 例え", "Eng \"1\" \\ лиса 🦊 例え"},
        {std::string("\"Eng\0\x1b[2J", 9), "\"Eng\\x00\\x1b[2J"},
        {"a\tb\r\nc\x7f", "a\\x09b\\x0d\\x0ac\\x7f"},
        // C1 controls, a line separator and a direction override are well formed, but do not show as themselves.
        {"\u0085\u009b\u2028\u202Eabc", "\\xc2\\x85\\xc2\\x9b\\xe2\\x80\\xa8\\xe2\\x80\\xaeabc"},
        // Stray, overlong, surrogate and cut-off sequences: each bad byte alone, and what follows is kept.
        {"\xff\xfe"
         "ok",
         "\\xff\\xfeok"},
        {"\xC0\xAF/", "\\xc0\\xaf/"},
        {"\xED\xA0\x80я", "\\xed\\xa0\\x80я"},
        {"\xE2\x80", "\\xe2\\x80"},
        {"\xE2\x80я", "\\xe2\\x80я"},
    };
    for (const auto& [text, printable] : cases) {
        EXPECT_EQ(Printable(text), printable) << printable;
        EXPECT_EQ(Printable(printable), printable) << "escaping twice changes nothing";
    }
}

} // namespace
