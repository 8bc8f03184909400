// Pictures to and from their encoded forms.
#include "engine/render/Texture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS Pixels::MaxSide
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <climits>

namespace {

Bytes UpsideDown(const std::uint8_t* rgba, int width, int height)
{
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    Bytes rows;
    rows.reserve(stride * height);
    for (int row = height - 1; row >= 0; --row)
        rows.insert(rows.end(), rgba + row * stride, rgba + (row + 1) * stride);
    return rows;
}

} // namespace

std::optional<Pixels> Pixels::Decode(ByteView encoded)
{
    if (encoded.empty() || encoded.size() > INT_MAX)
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
    if (Width > 0 && Height > 0)
        stbi_write_png_to_func(append, &png, Width, Height, 4, UpsideDown(Data.data(), Width, Height).data(), 0);
    return png;
}
