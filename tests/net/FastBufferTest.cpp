/*
 * Checks the buffer pair byte for byte: what the writer lays down, what the reader makes of it,
 * and how both act at their limits. The cases share no state. Error texts are compared whole, so
 * rewording one fails here too.
 */
#include "net/FastBufferReader.h"
#include "net/FastBufferWriter.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(FastBufferTest, ValuesTravelAsLittleEndianNumbersAndCountedUtf16)
{
    // The number -2, a count of 0, then a count of 4 UTF-16 units: 0x0061, 0x044f and the pair
    // 0xd83e 0xdd8a for the fox.
    const Bytes wire = {0xfe, 0xff, 0xff, 0xff, 0, 0, 0, 0, 4, 0, 0, 0, 0x61, 0, 0x4f, 0x04, 0x3e, 0xd8, 0x8a, 0xdd};
    FastBufferWriter writer;
    writer.WriteValueSafe(-2);
    writer.WriteValueSafe("");
    writer.WriteValueSafe("aя🦊");
    EXPECT_EQ(writer.ToArray(), wire);

    int number = 0;
    std::string empty = "stale", text;
    FastBufferReader reader(wire);
    reader.ReadAll(number, empty, text);
    EXPECT_EQ(std::tie(number, empty, text), std::tuple(-2, "", "aя🦊"));
    EXPECT_TRUE(reader.IsAtEnd());
}

TEST(FastBufferTest, HalfASurrogatePairReadsAsTheReplacementCharacter)
{
    const Bytes wire = {3, 0, 0, 0, 0x8a, 0xdd, 0x61, 0, 0x3e, 0xd8};
    std::string text;
    FastBufferReader(wire).ReadValueSafe(text);
    EXPECT_EQ(text, "\uFFFDa\uFFFD");
}

TEST(FastBufferTest, AWriterFillsUpToItsMaximumAndNoFurther)
{
    FastBufferWriter writer(0, 65536);
    writer.WriteValueSafe(std::string(29996, 'x'));
    EXPECT_THAT([&] { writer.WriteValueSafe(std::string(5000, 'x')); },
                ThrowsMessage<std::overflow_error>(
                    StrEq("FastBufferWriter overflow: need 70000 bytes, max capacity is 65536.")));
    // The refused write has already put down its 4-byte count, so the length is 59996 + 4 = 60000,
    // and 4 + 2 × 2766 = 5536 more bytes fill the buffer exactly.
    writer.WriteValueSafe(std::string(2766, 'x'));
    EXPECT_EQ(writer.Length(), 65536);
    writer.Truncate(-5);
    writer.Truncate(100);
    EXPECT_EQ(writer.Length(), 0);
}

TEST(FastBufferTest, AReaderStopsAtTheEndOfItsWindow)
{
    const Bytes data = {9, 2, 0, 0, 0, 0x41, 0, 0x42, 0, 0, 0, 0, 0x80};
    std::string text;
    int number = 1;
    // Length 6 from offset 1 covers bytes 1 to 6. After the count only 2 bytes are left of the 4
    // needed, though the array goes on.
    FastBufferReader reader(data, 6, 1);
    EXPECT_THAT([&] { reader.ReadValueSafe(text); },
                ThrowsMessage<std::out_of_range>(StrEq("FastBufferReader: string of 2 chars exceeds the message.")));
    EXPECT_THAT(
        [&] { reader.ReadValueSafe(number); },
        ThrowsMessage<std::out_of_range>(StrEq("FastBufferReader read out of bounds: need 4 bytes at 5, end is 7.")));
    EXPECT_EQ(number, 0);
    // Position counts from the start of the window, while the error text above counts from the
    // start of the array.
    EXPECT_EQ(reader.Position(), 4);

    // Twice this count wraps round to nothing.
    EXPECT_THROW(FastBufferReader(data, -1, 9).ReadValueSafe(text), std::out_of_range);
    EXPECT_EQ(FastBufferReader(data, INT_MAX, 10).Length(), 3);
    EXPECT_EQ(FastBufferReader(data, INT_MAX, INT_MAX).Length(), 0);
    EXPECT_EQ(FastBufferReader(data, 99, -4).Length(), 13);
}

} // namespace
