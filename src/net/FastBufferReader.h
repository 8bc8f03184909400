#pragma once

#include "engine/base/LittleEndian.h"

#include <string>

// Reads what a FastBufferWriter wrote, from a window on bytes that it does not copy.
// A value that reaches past the window's end throws std::out_of_range.
class FastBufferReader {
public:
    // A negative length means all the rest. The window is cut to what the data covers.
    explicit FastBufferReader(ByteView data, int length = -1, int offset = 0);

    int Position() const { return static_cast<int>(_position - _start); }
    int Length() const { return static_cast<int>(_data.size() - _start); }
    bool IsAtEnd() const { return _position >= _data.size(); }

    template <class Integer>
    void ReadValueSafe(Integer& value)
    {
        value = 0;
        EnsureReadable(sizeof value);
        value = ReadLittleEndian<Integer>(_data, _position);
        _position += sizeof value;
    }

    // The text comes out as UTF-8.
    void ReadValueSafe(std::string& text);

    template <class... Values>
    void ReadAll(Values&... values)
    {
        (ReadValueSafe(values), ...);
    }

private:
    void EnsureReadable(std::size_t bytes) const;

    ByteView _data; // ends where the window does
    std::size_t _start;
    std::size_t _position;
};
