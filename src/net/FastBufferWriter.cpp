/*
 * Collects a payload in one growing buffer and checks the limit before bytes are appended.
 * Truncate lets the same buffer serve message after message.
 */
#include "net/FastBufferWriter.h"

#include "net/Utf16.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

FastBufferWriter::FastBufferWriter(int initialSize, int maxSize)
    : _maxCapacity(maxSize > 0 ? maxSize : std::numeric_limits<int>::max())
{
    _buffer.reserve(initialSize > 0 ? initialSize : 64);
}

void FastBufferWriter::Truncate(int where)
{
    _buffer.resize(std::clamp(where, 0, Length()));
}

void FastBufferWriter::WriteValueSafe(std::string_view text)
{
    // The count is in UTF-16 units, not UTF-8 bytes: "né" is 3 bytes in, but is written as a count
    // of 2 and 4 bytes of text.
    const std::u16string units = ToUtf16(text);
    WriteValueSafe(static_cast<std::uint32_t>(units.size()));
    EnsureCapacity(2 * units.size());
    for (const char16_t unit : units)
        AppendLittleEndian(_buffer, unit);
}

void FastBufferWriter::EnsureCapacity(std::size_t additional) const
{
    // Added in 64 bits, so the sum cannot wrap below the limit.
    const std::uint64_t need = std::uint64_t{_buffer.size()} + additional;
    if (need > static_cast<std::uint64_t>(_maxCapacity))
        throw std::overflow_error(
            fmt::format("FastBufferWriter overflow: need {} bytes, max capacity is {}.", need, _maxCapacity));
}
