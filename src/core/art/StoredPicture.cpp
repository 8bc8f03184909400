#include "core/art/StoredPicture.h"

#include "engine/base/LittleEndian.h"
#include "engine/storage/Deflate.h"

#include <fmt/core.h>

#include <utility>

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
        picture._problem = "the picture is missing";
    } else if (std::optional<Bytes> inner = Inflate(std::move(*resource))) {
        if (inner->size() > PackedHeaderSize && AsText(*inner).starts_with(PackedMagic))
            picture._raw = std::move(*inner);
        else
            picture._decoded = Pixels::Decode(*inner);
    }
    return picture;
}

std::unique_ptr<Texture> StoredPicture::TakeTexture(std::string name, TextureOptions options)
{
    if (_decoded)
        return Texture::FromPixels(std::move(name), *std::exchange(_decoded, std::nullopt), options);
    return _raw.empty() ? nullptr : RawTexture(std::move(name));
}

std::unique_ptr<Texture> StoredPicture::RawTexture(std::string name)
{
    const auto header = [this](std::size_t offset) { return ReadLittleEndian<std::int32_t>(_raw, offset); };
    const int format = header(4), width = header(8), height = header(12), mipCount = header(16);
    if (!Texture::SupportsFormat(format)) {
        _problem = fmt::format("texture format {} is not supported on this device", format);
        return nullptr;
    }
    return Texture::FromRaw(std::move(name), static_cast<TextureFormat>(format), width, height, mipCount,
                            ByteView(_raw).subspan(PackedHeaderSize));
}
