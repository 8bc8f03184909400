#pragma once

#include "engine/base/Bytes.h"

#include <stdexcept>
#include <type_traits>

// Whole numbers as files and messages store them, lowest byte first.

// Throws when the bytes end before the number does.
template <class Integer>
Integer ReadLittleEndian(ByteView bytes, std::size_t offset = 0)
{
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Integer))
        throw std::out_of_range("The data ends in the middle of a number");
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i)
        value |= std::uint64_t{bytes[offset + i]} << 8 * i;
    return static_cast<Integer>(value);
}

template <class Integer>
void AppendLittleEndian(Bytes& bytes, Integer value)
{
    for (std::size_t i = 0; i < sizeof(Integer); ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::make_unsigned_t<Integer>>(value) >> 8 * i));
}
