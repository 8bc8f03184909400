/*
 * Turns the stored bytes of a picture into a texture in two steps. Unpack strips the deflate
 * container if there is one, then either keeps the bytes as a raw texture or checks and decodes
 * them as an image; TakeTexture then builds the texture from whichever of the two was filled. The
 * problem starts out as Damaged, so a path that fills neither needs to set nothing.
 */
#include "core/art/StoredPicture.h"

#include "engine/base/LittleEndian.h"
#include "engine/storage/Deflate.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t Crc32(ByteView bytes)
{
    static constexpr auto Table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
            table[byte] = byte;
            for (int bit = 0; bit < 8; ++bit)
                table[byte] = table[byte] >> 1 ^ (table[byte] & 1 ? 0xEDB88320 : 0);
        }
        return table;
    }();
    std::uint32_t crc = ~0u;
    for (const std::uint8_t byte : bytes)
        crc = Table[(crc ^ byte) & 255] ^ crc >> 8;
    return ~crc;
}

std::uint32_t ReadBigEndian(ByteView bytes)
{
    // Needs at least four bytes. The first is widened before its shift because 24 places could
    // overflow a signed int.
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// The decoder ignores a PNG's checksums, and would show a child a picture full of noise.
bool IsDamagedPng(ByteView data)
{
    if (!AsText(data).starts_with(PngSignature))
        return false;
    // A chunk is the length of its data, its type, the data, and the checksum of those two.
    constexpr std::size_t Overhead = 12;
    // The loop condition guarantees room for a length and a checksum, and keeps the subtraction
    // below from wrapping. A chunk with 13 bytes of data moves on by 12 + 13 = 25.
    for (ByteView rest = data.subspan(PngSignature.size()); rest.size() >= Overhead;) {
        const std::size_t size = ReadBigEndian(rest);
        if (size > rest.size() - Overhead || Crc32(rest.subspan(4, 4 + size)) != ReadBigEndian(rest.subspan(8 + size)))
            break;
        if (AsText(rest).substr(4, 4) == "IEND")
            return false;
        rest = rest.subspan(Overhead + size);
    }
    // Reached on a bad length or checksum, and also when the bytes run out before the IEND chunk,
    // as in a file that was cut short.
    return true;
}

} // namespace

Bytes StoredPicture::Deflate(ByteView data)
{
    Bytes container = DeflateRaw(data);
    container.insert(container.begin(), DeflatedMagic.begin(), DeflatedMagic.end());
    return container;
}

std::optional<Bytes> StoredPicture::Inflate(Bytes data)
{
    if (!AsText(data).starts_with(DeflatedMagic))
        return data;
    return InflateRaw(ByteView(data).subspan(DeflatedMagic.size()), MaxInflatedSize);
}

StoredPicture StoredPicture::Unpack(std::optional<Bytes> resource)
{
    StoredPicture picture;
    if (!resource) {
        picture._problem = Problem::Missing;
    } else if (std::optional<Bytes> inner = Inflate(std::move(*resource))) {
        // A header with no pixels after it does not count as a raw texture and falls through to
        // the image decoder.
        if (inner->size() > PackedHeaderSize && AsText(*inner).starts_with(PackedMagic)) {
            picture._raw = std::move(*inner);
        } else if (!IsDamagedPng(*inner)) {
            picture._decoded = Pixels::Decode(*inner);
            picture._encoded = std::move(*inner);
        }
    }
    return picture;
}

std::unique_ptr<Texture> StoredPicture::TakeTexture(std::string name, TextureOptions options)
{
    if (!_decoded)
        return _raw.empty() ? nullptr : RawTexture(std::move(name));
    // The pixels are moved out, so a picture gives its texture only once; a second call answers
    // null.
    auto texture = Texture::FromPixels(std::move(name), *std::exchange(_decoded, std::nullopt), options);
    texture->RememberEncoded(std::move(_encoded));
    return texture;
}

std::unique_ptr<Texture> StoredPicture::RawTexture(std::string name)
{
    // Four numbers of four bytes follow the four-byte magic, so the pixels begin at 4 + 4 * 4 =
    // 20, the packed header size.
    const auto header = [this](std::size_t offset) { return ReadLittleEndian<std::int32_t>(_raw, offset); };
    const int format = header(4), width = header(8), height = header(12), mipCount = header(16);
    if (!Texture::SupportsFormat(format)) {
        _problem = Problem::UnsupportedFormat;
        _format = format;
        return nullptr;
    }
    return Texture::FromRaw(std::move(name), static_cast<TextureFormat>(format), width, height, mipCount,
                            ByteView(_raw).subspan(PackedHeaderSize));
}
