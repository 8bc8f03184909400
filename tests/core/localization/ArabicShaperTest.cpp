/*
 * Compares shaped Arabic text with the expected characters: first the joined form of each letter,
 * then the left-to-right order in which a mixed line is drawn.
 */
#include "core/localization/ArabicShaper.h"

#include <gtest/gtest.h>

namespace {

using Case = std::pair<std::string, std::string>;

TEST(ArabicShaper, LettersTakeTheFormsThatJoinThem)
{
    // Three equal letters show the forms: the first joins forward, the second both ways, the last
    // backward. A letter that does not join leaves its neighbours in their isolated forms.
    const Case cases[] = {
        {"\u0628", "\uFE8F"},
        {"\u0628\u0628\u0628", "\uFE91\uFE92\uFE90"},
        {"\u0628\u0627\u0628", "\uFE91\uFE8E\uFE8F"}, // an alef never joins forward
        {"\u0644\u0627", "\uFEFB"},
        {"\u0628\u0644\u0623\u0628", "\uFE91\uFEF8\uFE8F"}, // nor does the ligature that it ends
        {"\u0628\u064E\u0651\u0670\u0628", "\uFE91\uFE90"}, // marks
        {"\u0628\u0640\u0628", "\uFE91\u0640\uFE90"},       // tatweel
        {"\u0628\u0621\u0628", "\uFE8F\u0621\uFE8F"},       // hamza
        {"\u0628\u067E\u0628", "\uFE8F\u067E\uFE8F"},       // a Persian letter
    };
    for (const auto& [text, shaped] : cases)
        EXPECT_EQ(ArabicShaper::Shape(text), shaped);
}

TEST(ArabicShaper, NumbersAndLatinWordsKeepTheirReadingOrder)
{
    // A line without Arabic stays as it is. Otherwise the runs swap places, while numbers and
    // Latin words keep their inner order.
    const Case cases[] = {
        {"no (Arabic) 12", "no (Arabic) 12"},           {"ABC \u0628", "\uFE8F ABC"},
        {"\u0628 1.2 f(x) y!", "!1.2 f(x) y \uFE8F"},   {"\u0628 (12) «\u0628»", "«\uFE8F» (12) \uFE8F"},
        {"\u0628 \u0661\u0662", "\u0661\u0662 \uFE8F"}, {"\u0628😀𠮷a", "𠮷a😀\uFE8F"},
    };
    for (const auto& [text, visual] : cases)
        EXPECT_EQ(ArabicShaper::ShapeSingleLine(text), visual);
}

} // namespace
