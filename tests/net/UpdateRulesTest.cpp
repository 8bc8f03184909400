/*
 * Pins down which update links are let through and how version strings are ordered, with tables of
 * inputs, many of them at the very edge of a rule. The tests call static functions on plain
 * strings and share no state, so each case stands alone.
 */
#include "engine/text/Utf8.h"
#include "net/AppVersion.h"
#include "net/UpdateLinks.h"

#include <gtest/gtest.h>

namespace {

TEST(UpdateRulesTest, ALinkNeedsASafeSchemeAndAtMost256CodeUnits)
{
    // The prefix has 8 characters, so 247 more and one Cyrillic letter make 256 UTF-16 units,
    // though 257 bytes. The fox at the end of the test takes two units and makes 257, so it is
    // refused although it is only the 256th character.
    const std::string prefix = "https://";
    for (const std::string& allowed : {prefix, std::string("itms-apps://x"), prefix + std::string(247, 'x') + "я"})
        EXPECT_TRUE(UpdateLinks::IsAllowed(allowed)) << allowed;
    for (const char* refused : {"", "HTTPS://x", "http://x", " https://x", "file:///https://"})
        EXPECT_FALSE(UpdateLinks::IsAllowed(refused)) << refused;
    // An opener could read what follows a space or a control character as something else than the link.
    const std::string unsafe[] = {"https://x y",
                                  "https://x\ny",
                                  "https://x\ty",
                                  "https://x\x1b[2J",
                                  "https://x\x7f",
                                  "https://x\u0085",
                                  std::string("https://x\0y", 11)};
    // The last link is built with its length, 9 + 1 + 1 = 11, since a plain literal would end at
    // the zero byte and lose the very character under test.
    for (const std::string& link : unsafe)
        EXPECT_FALSE(UpdateLinks::IsAllowed(link)) << link;
    EXPECT_FALSE(UpdateLinks::IsAllowed(prefix + std::string(247, 'x') + "🦊"));
}

// The malformed bytes show different faults: bytes that never occur in UTF-8, an overlong slash,
// an encoded surrogate and a sequence cut short.
TEST(UpdateRulesTest, ALinkIsRefusedForWhatShowsAsNothingOrIsNotUtf8)
{
    // Spaces and separators beyond ASCII, zero-width and direction marks, and bytes that are not UTF-8. A variation
    // selector or a Hangul filler shows as nothing just as well.
    for (const char* refused :
         {"https://x\u00A0y", "https://x\u2028y", "https://x\u2029y", "https://x\u200By", "https://x\u3000y",
          "https://x\uFEFFy", "https://x\u202Ey", "https://x\u2060y", "https://x\u00ADy", "https://x\U000E0041y",
          "https://x\xff\xfe", "https://x\xC0\xAF", "https://x\xED\xA0\x80", "https://x\xE2\x80",
          "https://x/\u2764\uFE0F", "https://x\u3164.kr"})
        EXPECT_FALSE(UpdateLinks::IsAllowed(refused)) << refused;
    for (const char* allowed : {"https://пример.рф/путь", "https://例え.jp/", "https://x/é?q=ü", "https://x/\uFFFD",
                                "https://x/한국", "https://x/\u2764"})
        EXPECT_TRUE(UpdateLinks::IsAllowed(allowed)) << allowed;

    // Where a run of hidden characters begins or ends, and the visible or combining character beside it.
    const std::pair<char32_t, bool> edges[] = {
        {0x009F, false},  {0x00A1, true},   {0x034E, true},   {0x034F, false},  {0x0350, true},   {0x0600, false},
        {0x0606, true},   {0x061B, true},   {0x061C, false},  {0x115E, true},   {0x115F, false},  {0x1160, false},
        {0x1161, true},   {0x1680, false},  {0x17B3, true},   {0x17B4, false},  {0x17B5, false},  {0x17B6, true},
        {0x180A, true},   {0x180B, false},  {0x180E, false},  {0x180F, false},  {0x1810, true},   {0x200F, false},
        {0x2010, true},   {0x2027, true},   {0x202F, false},  {0x2030, true},   {0x205E, true},   {0x205F, false},
        {0x2064, false},  {0x2065, false},  {0x206F, false},  {0x2070, true},   {0x27FF, true},   {0x2800, false},
        {0x2801, true},   {0x3163, true},   {0x3164, false},  {0x3165, true},   {0xFDFF, true},   {0xFE00, false},
        {0xFE0F, false},  {0xFE10, true},   {0xFF9F, true},   {0xFFA0, false},  {0xFFA1, true},   {0xFFEE, true},
        {0xFFF0, false},  {0xFFF8, false},  {0xFFFB, false},  {0xFFFC, true},   {0x110BD, false}, {0x110BE, true},
        {0x1343F, false}, {0x13440, true},  {0x1BCA3, false}, {0x1D17A, false}, {0x1D17B, true},  {0xDFFFD, true},
        {0xE0000, false}, {0xE007F, false}, {0xE0100, false}, {0xE01EF, false}, {0xE0FFF, false}, {0xE1000, true},
    };
    // A run is fixed by its neighbours: 0x034E and 0x0350 pass while 0x034F does not, so that run
    // is one character long. Failures print the number in hex, as the character itself may show as
    // nothing.
    for (const auto& [character, isShown] : edges)
        EXPECT_EQ(UpdateLinks::IsAllowed("https://x" + EncodeUtf8(std::u32string(1, character))), isShown)
            << std::hex << static_cast<std::uint32_t>(character);
}

TEST(UpdateRulesTest, VersionsComparePieceByPiece)
{
    // Missing and empty pieces count as 0, and pieces compare as numbers, so 10 beats 9. A letter
    // makes the whole version 0, or 1.2b would beat 0. A piece of ten digits counts as 0, while
    // one of nine counts in full.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2", "1.2.0", 0}, {"1.10", "1.9", 1}, {"1..2", "1.0.2", 0},     {"1.2b", "0", 0},
        {"...", "", 0},      {"1", "1.0.1", -1}, {"1.9999999999", "1", 0}, {"1.999999999", "1", 1}};
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(AppVersion::Compare(a, b), order) << a << " against " << b;
        EXPECT_EQ(AppVersion::Compare(b, a), -order) << b << " against " << a;
    }
}

} // namespace
