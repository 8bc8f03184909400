#pragma once

#include "engine/base/LittleEndian.h"

// Builds a message's payload: little-endian integers, and texts as a count and that many UTF-16 code units.
// A value that would take it past its maximum throws std::overflow_error.
class FastBufferWriter {
public:
    // A maximum of 0 or less means none.
    explicit FastBufferWriter(int initialSize = 0, int maxSize = 0);

    int Length() const { return static_cast<int>(_buffer.size()); }
    int Position() const { return Length(); }
    ByteView WrittenSpan() const { return _buffer; }
    Bytes ToArray() const { return _buffer; }
    // Drops what lies behind `where`, and keeps the memory.
    void Truncate(int where);

    template <class Integer, class = std::enable_if_t<std::is_integral_v<Integer>>>
    void WriteValueSafe(Integer value)
    {
        EnsureCapacity(sizeof value);
        AppendLittleEndian(_buffer, value);
    }

    // The text is UTF-8.
    void WriteValueSafe(std::string_view text);

private:
    void EnsureCapacity(std::size_t additional) const;

    Bytes _buffer;
    int _maxCapacity;
};
