#pragma once

#include "engine/base/Bytes.h"

#include <cstdint>

// Reads the fields of a Vorbis header packet, which are packed lowest bit first and need not end on a byte. Once a
// field runs past the packet's end, it and every later one read as zero. Its reads are defined here, where a walk over
// many small fields can inline them.
class PacketBits {
public:
    explicit PacketBits(ByteView packet) : _packet(packet) {}

    // At most 32 bits.
    std::uint32_t Read(int count);
    void Skip(std::uint64_t count);
    bool RanOut() const { return _ranOut; }

private:
    ByteView _packet;
    std::uint64_t _at = 0;
    bool _ranOut = false;
};

inline std::uint32_t PacketBits::Read(int count)
{
    const std::uint64_t start = _at;
    Skip(static_cast<std::uint64_t>(count));
    if (_ranOut || count == 0)
        return 0;
    // The bytes that hold the field, at most five.
    std::uint64_t window = 0;
    for (std::uint64_t at = (_at - 1) / 8 + 1; at-- > start / 8;)
        window = window << 8 | _packet[at];
    return static_cast<std::uint32_t>(window >> start % 8 & ((std::uint64_t{1} << count) - 1));
}

inline void PacketBits::Skip(std::uint64_t count)
{
    const std::uint64_t size = std::uint64_t{_packet.size()} * 8;
    _ranOut = _ranOut || count > size - _at;
    if (!_ranOut)
        _at += count;
}
