/*
 * Reads integers and texts in order from a window on borrowed bytes, which must outlive the
 * reader. The read position never passes the window's end, so the remaining size can be found by
 * plain subtraction.
 */
#include "net/FastBufferReader.h"

#include "net/Utf16.h"

#include <fmt/core.h>

#include <algorithm>

FastBufferReader::FastBufferReader(ByteView data, int length, int offset)
    : _data(data), _start(std::min<std::size_t>(std::max(offset, 0), data.size())), _position(_start)
{
    // Of 10 bytes, offset 4 and length 3 end the window at 7; length 20 ends it at 10.
    if (length >= 0)
        _data = data.first(_start + std::min<std::size_t>(length, data.size() - _start));
}

void FastBufferReader::ReadValueSafe(std::string& text)
{
    std::uint32_t count = 0;
    ReadValueSafe(count);
    // Checked before allocating, so a false count cannot demand a huge string. With 7 bytes left,
    // 3 units fit and a count of 4 throws.
    if ((_data.size() - _position) / 2 < count)
        throw std::out_of_range(fmt::format("FastBufferReader: string of {} chars exceeds the message.", count));
    std::u16string units(count, 0);
    for (char16_t& unit : units)
        ReadValueSafe(unit);
    text = FromUtf16(units);
}

void FastBufferReader::EnsureReadable(std::size_t bytes) const
{
    if (bytes > _data.size() - _position)
        throw std::out_of_range(fmt::format("FastBufferReader read out of bounds: need {} bytes at {}, end is {}.",
                                            bytes, _position, _data.size()));
}
