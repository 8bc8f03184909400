// Pictures to and from their encoded forms.
#include "engine/render/Texture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// The decoder refuses a picture with a longer side than this.
#define STBI_MAX_DIMENSIONS Pixels::MaxSide
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <climits>
#include <numeric>

namespace {

// Reverses the order of the rows, since the codec puts the top row first and a picture here starts
// at the bottom. Two by three pixels have a stride of 8, so rows are copied from offsets 16, 8 and
// 0.
Bytes UpsideDown(const std::uint8_t* rgba, int width, int height)
{
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    Bytes rows;
    rows.reserve(stride * height);
    for (int row = height - 1; row >= 0; --row)
        rows.insert(rows.end(), rgba + row * stride, rgba + (row + 1) * stride);
    return rows;
}

// The decoder trusts a Huffman table's own count of its codes, and writes past its arrays when there are too many.
bool HuffmanTablesFit(ByteView jpeg, std::size_t at, std::size_t end)
{
    constexpr std::size_t HeaderSize = 17; // the table's number, and the count of codes of each length
    while (at < end) {
        if (at + HeaderSize > jpeg.size())
            return false;
        // Skips the table's number and adds up the sixteen counts.
        const int codes = std::accumulate(&jpeg[at] + 1, &jpeg[at] + HeaderSize, 0);
        if (codes > 256)
            return false;
        // One segment may hold several tables. Each code has one byte after the header, so 12
        // codes put the next table 29 bytes on.
        at += HeaderSize + codes;
    }
    return true;
}

// Reads the first byte at once, so the data must not be empty; Decode tests that first.
bool IsUnsafeJpeg(ByteView data)
{
    constexpr int Marker = 0xff, HuffmanTables = 0xc4;
    if (data[0] != Marker)
        return false;
    for (std::size_t at = 0; at + 4 <= data.size(); ++at) {
        const int kind = data[at + 1];
        // Markers 0xd0 to 0xd9 stand alone, with no length after them to skip by.
        const bool beginsSegment = data[at] == Marker && kind >= 0xc0 && kind != Marker && (kind < 0xd0 || kind > 0xd9);
        if (!beginsSegment)
            continue;
        // The length is big-endian and counts its own two bytes: 0x01 0xa2 is 418, which ends the
        // segment at at + 420.
        const std::size_t end = at + 2 + (data[at + 2] << 8 | data[at + 3]);
        if (kind == HuffmanTables && !HuffmanTablesFit(data, at + 4, end))
            return true;
        // The loop's own step then lands on end. Even a length of 0 moves the scan forward.
        at = end - 1;
    }
    return false;
}

} // namespace

std::optional<Pixels> Pixels::Decode(ByteView encoded)
{
    // The decoder takes the size as an int.
    if (encoded.empty() || encoded.size() > INT_MAX || IsUnsafeJpeg(encoded))
        return std::nullopt;
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!rgba)
        return std::nullopt;
    return Pixels{width, height, UpsideDown(rgba.get(), width, height)};
}

Bytes Pixels::EncodePng() const
{
    Bytes png;
    const auto append = [](void* target, void* data, int size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        static_cast<Bytes*>(target)->insert(static_cast<Bytes*>(target)->end(), first, first + size);
    };
    // A picture without area gives empty bytes. The final 0 tells the writer that rows are tightly
    // packed.
    if (Width > 0 && Height > 0)
        stbi_write_png_to_func(append, &png, Width, Height, 4, UpsideDown(Data.data(), Width, Height).data(), 0);
    return png;
}
