#include "engine/audio/VorbisStream.h"

#include "engine/audio/PacketBits.h"
#include "engine/base/LittleEndian.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#define STB_VORBIS_NO_STDIO
// Its own conversion to 16 bits overflows on the floats of a damaged stream; ToSample converts them instead.
#define STB_VORBIS_NO_INTEGER_CONVERSION
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_MAX_CHANNELS 2
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace {

constexpr std::size_t PageHeaderSize = 27;
constexpr std::uint8_t FirstPageFlag = 2;
constexpr std::int64_t NoPosition = -1;
// The decoder works within at most this much memory.
constexpr std::size_t LargestArena = std::size_t{4} << 20;

struct Page {
    std::uint8_t Flags = 0;
    std::int64_t Position = NoPosition; // the count of samples decoded by the end of this page
    std::uint32_t Serial = 0;
    ByteView Body;
    std::size_t Size = 0;
};

std::optional<Page> PageAt(ByteView file, std::size_t at)
{
    if (file.size() - at < PageHeaderSize || AsText(file).substr(at, 4) != "OggS" || file[at + 4] != 0)
        return std::nullopt;
    const std::size_t segments = file[at + 26];
    if (file.size() - at < PageHeaderSize + segments)
        return std::nullopt;
    std::size_t bodySize = 0;
    for (std::size_t i = 0; i < segments; ++i)
        bodySize += file[at + PageHeaderSize + i];
    const std::size_t bodyAt = at + PageHeaderSize + segments;
    if (file.size() - bodyAt < bodySize)
        return std::nullopt;
    return Page{file[at + 5], ReadLittleEndian<std::int64_t>(file, at + 6),
                ReadLittleEndian<std::uint32_t>(file, at + 14), file.subspan(bodyAt, bodySize), bodyAt + bodySize - at};
}

// Each of the three headers opens with its type and the codec's name.
constexpr std::size_t HeaderOpening = 7;
constexpr std::uint8_t IdentificationHeader = 1, CommentHeader = 3, SetupHeader = 5;

bool OpensHeader(ByteView packet, std::uint8_t type)
{
    return packet.size() >= HeaderOpening && packet[0] == type && AsText(packet).substr(1, 6) == "vorbis";
}

// The identification header, which opens the stream's first page.
bool IsMonoVorbis(ByteView body)
{
    constexpr std::size_t Size = 30;
    return body.size() >= Size && OpensHeader(body, IdentificationHeader) &&
           ReadLittleEndian<std::uint32_t>(body, HeaderOpening) == 0 && body[11] == 1;
}

// The packet of that number, joined from its segments across pages. Empty when the pages end before it does.
Bytes PacketOf(ByteView file, int wanted)
{
    Bytes packet;
    int index = 0;
    for (std::size_t at = 0; at < file.size();) {
        const std::optional<Page> page = PageAt(file, at);
        if (!page)
            break;
        std::size_t bodyAt = 0;
        for (std::size_t segment = 0; segment < file[at + 26]; ++segment) {
            const std::size_t size = file[at + PageHeaderSize + segment];
            if (index == wanted)
                packet.insert(packet.end(), page->Body.begin() + bodyAt, page->Body.begin() + bodyAt + size);
            bodyAt += size;
            constexpr std::size_t Continued = 255;
            if (size < Continued && index++ == wanted)
                return packet;
        }
        at += page->Size;
    }
    return {};
}

// The comment header: a vendor's name and a list of texts, each after its length. The decoder trusts those lengths,
// and cannot undo a list that it fails to make room for.
bool HasWholeComments(ByteView packet)
{
    constexpr std::size_t LargestPacket = 4096;
    if (packet.size() > LargestPacket || !OpensHeader(packet, CommentHeader))
        return false;
    std::size_t at = HeaderOpening;
    // Moves past that many bytes if there are as many left.
    const auto skip = [&](std::size_t size) { return size <= packet.size() - at && (at += size, true); };
    const auto skipSize = [&](std::size_t& size) {
        return skip(4) && (size = ReadLittleEndian<std::uint32_t>(packet, at - 4), true);
    };
    const auto skipText = [&] {
        std::size_t size = 0;
        return skipSize(size) && skip(size);
    };
    std::size_t count = 0;
    if (!skipText() || !skipSize(count))
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!skipText())
            return false;
    constexpr std::size_t FramingFlag = 1;
    return skip(FramingFlag);
}

// Base to the power, or Cap once it reaches Cap.
std::uint64_t PowerUpTo(std::uint64_t base, std::uint32_t exponent, std::uint64_t cap)
{
    std::uint64_t power = 1;
    for (std::uint32_t i = 0; i < exponent && power < cap; ++i)
        power = std::min(power * base, cap);
    return power;
}

// The count of values along each dimension of a book whose values form a lattice: the largest whose power does not
// exceed the count of entries. The decoder finds it in floats and checks it by turning powers of it and of the next
// count into ints. For a book of many dimensions those powers are too large for an int, and the book is refused.
std::optional<std::uint32_t> LatticeSide(std::uint32_t entries, std::uint32_t dimensions)
{
    constexpr std::uint64_t IntLimit = std::uint64_t{1} << 31;
    if (entries == 0 || dimensions == 0)
        return std::nullopt;
    auto side = static_cast<std::uint64_t>(std::pow(double(entries), 1.0 / dimensions));
    while (PowerUpTo(side + 1, dimensions, IntLimit) <= entries)
        ++side;
    while (PowerUpTo(side, dimensions, IntLimit) > entries)
        --side;
    // The decoder's floats may take it for the next one up, and then try the one after.
    if (PowerUpTo(side + 2, dimensions, IntLimit) >= IntLimit)
        return std::nullopt;
    return static_cast<std::uint32_t>(side);
}

// The codebooks that open the setup header, read as the decoder reads them. A book is refused only where the
// decoder's arithmetic on it would overflow, and such a book either could not be played in the decoder's memory or is
// one that no encoder writes: more listed values than fit there as floats, a lattice book whose side the decoder
// cannot check, or a book of a few entries with a code of 31 bits.
bool HasModestCodebooks(ByteView packet)
{
    if (!OpensHeader(packet, SetupHeader))
        return false;
    PacketBits bits(packet.subspan(HeaderOpening));
    const std::uint32_t count = bits.Read(8) + 1;
    for (std::uint32_t book = 0; book < count; ++book) {
        constexpr std::uint32_t Sync = 0x564342;
        const std::uint32_t sync = bits.Read(24), dimensions = bits.Read(16), entries = bits.Read(24);
        if (sync != Sync || (dimensions == 0 && entries != 0))
            return false;
        // The lengths of the codes, by runs of equal length or one by one, where a sparse book may leave one out.
        // The decoder takes none longer than 31 bits, and searches a book of a few entries by masking its codes with
        // ints, which a code of 31 bits overflows.
        const bool ordered = bits.Read(1) != 0;
        const bool sparse = !ordered && bits.Read(1) != 0;
        constexpr std::uint32_t FewEntries = 8;
        const std::uint32_t longestCode = entries > FewEntries ? 31 : 30;
        if (ordered) {
            for (std::uint32_t entry = 0, length = bits.Read(5) + 1; entry < entries && !bits.RanOut(); ++length) {
                entry += bits.Read(static_cast<int>(std::bit_width(entries - entry)));
                if (length > longestCode || entry > entries)
                    return false;
            }
        } else {
            for (std::uint32_t entry = 0; entry < entries && !bits.RanOut(); ++entry)
                if ((!sparse || bits.Read(1) != 0) && bits.Read(5) + 1 > longestCode)
                    return false;
        }
        constexpr std::uint32_t NoValues = 0, Lattice = 1, Listed = 2;
        const std::uint32_t lookup = bits.Read(4);
        if (lookup > Listed)
            return false;
        if (lookup != NoValues) {
            constexpr int Range = 64, Sequence = 1;
            bits.Skip(Range);
            const std::uint32_t valueBits = bits.Read(4) + 1;
            bits.Skip(Sequence);
            // The decoder counts listed values, one for each dimension of each entry, in an int.
            std::uint64_t values = std::uint64_t{entries} * dimensions;
            if (lookup == Listed && values > LargestArena / sizeof(float))
                return false;
            if (lookup == Lattice) {
                const std::optional<std::uint32_t> side = LatticeSide(entries, dimensions);
                if (!side)
                    return false;
                values = *side;
            }
            bits.Skip(values * valueBits);
        }
        if (bits.RanOut())
            return false;
    }
    return true;
}

// A sample as 16 bits, rounded to the nearest step. Damage may make the decoder's floats huge, infinite or not a
// number at all: the first two are held at full scale, and the last is silence.
std::int16_t ToSample(float value)
{
    constexpr long Steps = 32768;
    if (std::isnan(value))
        return 0;
    const long step = std::lrint(std::clamp(value, -1.f, 1.f) * Steps);
    return static_cast<std::int16_t>(std::clamp(step, -Steps, Steps - 1));
}

struct DecoderCloser {
    void operator()(stb_vorbis* decoder) const { stb_vorbis_close(decoder); }
};
using Decoder = std::unique_ptr<stb_vorbis, DecoderCloser>;

// The decoder works within memory that it is given, so that a damaged stream can neither leak nor take much.
// The game's streams need less than 200 kB.
Decoder OpenDecoder(ByteView file, std::vector<char>& memory)
{
    constexpr std::size_t FirstSize = std::size_t{256} << 10;
    for (std::size_t size = FirstSize; size <= LargestArena; size *= 4) {
        memory.assign(size, 0);
        const stb_vorbis_alloc arena{memory.data(), static_cast<int>(size)};
        int error = 0;
        Decoder decoder(stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), &error, &arena));
        if (decoder || error != VORBIS_outofmem)
            return decoder;
    }
    return nullptr;
}

} // namespace

std::optional<VorbisStream> VorbisStream::Inspect(ByteView file)
{
    const std::optional<Page> first = PageAt(file, 0);
    if (!first || !(first->Flags & FirstPageFlag) || !IsMonoVorbis(first->Body))
        return std::nullopt;
    VorbisStream stream{ReadLittleEndian<std::int32_t>(first->Body, 12)};
    std::int64_t last = NoPosition;
    for (std::size_t at = 0; at < file.size();) {
        const std::optional<Page> page = PageAt(file, at);
        if (!page || page->Serial != first->Serial)
            return std::nullopt;
        if (page->Position != NoPosition)
            last = page->Position;
        at += page->Size;
    }
    constexpr int LowestRate = 1000, HighestRate = 192000;
    if (stream.SampleRate < LowestRate || stream.SampleRate > HighestRate || last <= 0 ||
        static_cast<std::uint64_t>(last) > MaxSamples)
        return std::nullopt;
    stream.SampleCount = static_cast<std::size_t>(last);
    return stream;
}

std::optional<Waveform> VorbisStream::Decode(ByteView file) const
{
    constexpr int CommentPacket = 1, SetupPacket = 2;
    if (file.size() > static_cast<std::size_t>(INT32_MAX) || !HasWholeComments(PacketOf(file, CommentPacket)) ||
        !HasModestCodebooks(PacketOf(file, SetupPacket)))
        return std::nullopt;
    std::vector<char> memory;
    const Decoder decoder = OpenDecoder(file, memory);
    if (!decoder)
        return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    if (info.channels != 1 || static_cast<int>(info.sample_rate) != SampleRate)
        return std::nullopt;

    Waveform waveform{SampleRate, std::vector<std::int16_t>(SampleCount)};
    constexpr std::size_t Block = 4096;
    float block[Block];
    for (std::size_t at = 0; at < SampleCount;) {
        const int wanted = static_cast<int>(std::min(SampleCount - at, Block));
        float* channel = block;
        const int decoded = stb_vorbis_get_samples_float(decoder.get(), 1, &channel, wanted);
        if (decoded <= 0)
            break;
        std::transform(block, block + decoded, &waveform.Samples[at], ToSample);
        at += static_cast<std::size_t>(decoded);
    }
    return waveform;
}
