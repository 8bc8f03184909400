#pragma once

#include "engine/render/Texture.h"

// The bytes of a secret picture on their way to a texture: a PNG, a JPEG or a raw "PZT1" texture, perhaps inside a
// "PZDF" deflate container (docs/content.md has the layouts). The slow half, Unpack, is safe on any thread.
class StoredPicture {
public:
    static constexpr std::string_view DeflatedMagic = "PZDF";
    static constexpr std::string_view PackedMagic = "PZT1";
    static constexpr std::size_t PackedHeaderSize = 20;
    // No picture is larger, so a container that holds more is damaged.
    static constexpr std::size_t MaxInflatedSize = 256 << 20;

    static Bytes Deflate(ByteView data);
    static std::optional<Bytes> Inflate(Bytes data);
    // `resource` is nothing when the picture's file is missing.
    static StoredPicture Unpack(std::optional<Bytes> resource);

    enum class Problem { Damaged, Missing, UnsupportedFormat };

    // Null when the picture cannot be shown, and then Trouble says why. The options do not concern a raw texture.
    std::unique_ptr<Texture> TakeTexture(std::string name, TextureOptions options);
    Problem Trouble() const { return _problem; }
    // The format code of a raw texture that the device cannot take.
    int Format() const { return _format; }

private:
    std::unique_ptr<Texture> RawTexture(std::string name);

    std::optional<Pixels> _decoded;
    Bytes _encoded;
    Bytes _raw;
    Problem _problem = Problem::Damaged;
    int _format = 0;
};
