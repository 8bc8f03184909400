/*
 * Turns a RIFF/WAVE file held in memory into a waveform, accepting only mono 16-bit PCM. It walks
 * the chunks by their sizes, so the format and the data may come in either order with others
 * between them.
 */
#include "engine/audio/Waveform.h"

#include "engine/base/LittleEndian.h"

namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

// Empty when there is no such chunk, or the file ends before it does.
ByteView FindChunk(ByteView file, std::string_view name)
{
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const std::size_t size = ReadLittleEndian<std::uint32_t>(file, at + 4);
        const std::size_t body = at + ChunkHeaderSize;
        // Comparing with what is left, not adding to the position, keeps a huge size from
        // overflowing.
        if (size > file.size() - body)
            break;
        if (AsText(file).substr(at, 4) == name)
            return file.subspan(body, size);
        // A chunk of odd size is followed by a padding byte that its size leaves out: a body of 5
        // bytes takes up 6.
        at = body + size + size % 2;
    }
    return {};
}

bool IsMonoPcm16(ByteView format)
{
    constexpr int Pcm = 1;
    return format.size() >= 16 && ReadLittleEndian<std::uint16_t>(format, 0) == Pcm &&
           ReadLittleEndian<std::uint16_t>(format, 2) == 1 && ReadLittleEndian<std::uint16_t>(format, 14) == 16;
}

} // namespace

std::optional<Waveform> Waveform::FromWave(ByteView file)
{
    if (file.size() < FileHeaderSize || AsText(file).substr(0, 4) != "RIFF" || AsText(file).substr(8, 4) != "WAVE")
        return std::nullopt;
    const ByteView format = FindChunk(file, "fmt ");
    const ByteView data = FindChunk(file, "data");
    // A missing chunk comes back empty and fails here, before the rate is read from the format.
    if (!IsMonoPcm16(format) || data.size() < 2)
        return std::nullopt;

    // An odd last byte is dropped: 7 bytes give 3 samples.
    Waveform waveform{ReadLittleEndian<std::int32_t>(format, 4), std::vector<std::int16_t>(data.size() / 2)};
    if (waveform.SampleRate <= 0)
        return std::nullopt;
    for (std::size_t i = 0; i < waveform.Samples.size(); ++i)
        waveform.Samples[i] = static_cast<std::int16_t>(data[2 * i] | data[2 * i + 1] << 8);
    return waveform;
}
