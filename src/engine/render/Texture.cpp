#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

namespace {

// Beyond this level the neighbours in an atlas would run into each other.
constexpr int LastMipLevel = 3;

bool IsValidSize(int width, int height)
{
    return width > 0 && height > 0 && width <= Pixels::MaxSide && height <= Pixels::MaxSide;
}

std::size_t Area(int width, int height)
{
    return static_cast<std::size_t>(width) * height;
}

int BytesPerPixel(TextureFormat format)
{
    return format == TextureFormat::Alpha8 ? 1 : format == TextureFormat::RGB24 ? 3 : 4;
}

std::size_t MipChainArea(int width, int height, int mipCount)
{
    std::size_t area = 0;
    for (int level = 0; level < mipCount; ++level)
        area += Area(std::max(width >> level, 1), std::max(height >> level, 1));
    return area;
}

Bytes ToRgba(TextureFormat format, ByteView data, std::size_t area)
{
    const int size = BytesPerPixel(format);
    const int firstChannel = format == TextureFormat::Alpha8 ? 3 : 0;
    Bytes rgba(area * 4, 255);
    for (std::size_t i = 0; i < area; ++i)
        std::copy_n(&data[i * size], size, &rgba[i * 4 + firstChannel]);
    return rgba;
}

} // namespace

Texture::Texture(std::string name, int width, int height) : _name(std::move(name)), _width(width), _height(height)
{
    if (!IsValidSize(width, height))
        throw std::invalid_argument(fmt::format("The texture '{}' cannot be {} x {}", _name, width, height));
}

Texture::~Texture()
{
    ReleaseFromGpu();
}

std::unique_ptr<Texture> Texture::FromPixels(std::string name, Pixels pixels, TextureOptions options)
{
    std::unique_ptr<Texture> texture(new Texture(std::move(name), pixels.Width, pixels.Height));
    if (pixels.Data.size() != Area(pixels.Width, pixels.Height) * 4)
        throw std::invalid_argument(fmt::format("The pixels of '{}' do not match its size", texture->_name));
    if (options.Readable)
        texture->_readable = pixels;
    texture->_allowsMipmaps = options.Mipmaps;
    texture->TakePixels(std::move(pixels.Data));
    return texture;
}

std::unique_ptr<Texture> Texture::FromRaw(std::string name, TextureFormat format, int width, int height, int mipCount,
                                          ByteView data)
{
    if (!SupportsFormat(static_cast<int>(format)) || !IsValidSize(width, height) || mipCount < 1 || mipCount > 14 ||
        data.size() != MipChainArea(width, height, mipCount) * BytesPerPixel(format))
        return nullptr;
    // The smaller levels are made afresh, since they have to be averaged after the alpha is multiplied in.
    return FromPixels(std::move(name), {width, height, ToRgba(format, data, Area(width, height))},
                      {.Mipmaps = mipCount > 1});
}

std::unique_ptr<Texture> Texture::CreateAlpha(std::string name, int width, int height)
{
    std::unique_ptr<Texture> texture(new Texture(std::move(name), width, height));
    texture->_origin = Origin::Alpha;
    texture->_data.resize(Area(width, height));
    return texture;
}

std::unique_ptr<Texture> Texture::FromFile(std::string path, int width, int height)
{
    std::unique_ptr<Texture> texture(new Texture(std::move(path), width, height));
    texture->_origin = Origin::File;
    texture->_opaque = texture->_name.ends_with(".jpg");
    texture->_allowsMipmaps = true;
    return texture;
}

Ref<Texture> Texture::Load(const std::string& spriteName)
{
    const Ref<Sprite> sprite = Sprite::Load(spriteName);
    return sprite ? sprite->GetTexture() : nullptr;
}

bool Texture::SupportsFormat(int format)
{
    const auto known = static_cast<TextureFormat>(format);
    return known == TextureFormat::Alpha8 || known == TextureFormat::RGB24 || known == TextureFormat::RGBA32;
}

void Texture::TakePixels(Bytes straight)
{
    bool opaque = true;
    for (std::uint8_t *pixel = straight.data(), *end = pixel + straight.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255)
            continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
    _opaque = opaque;
    _data = std::move(straight);
}

void Texture::UpdateAlpha(int x, int y, int width, int height, ByteView rows)
{
    if (_origin != Origin::Alpha || x < 0 || y < 0 || width < 0 || height < 0 || width > _width - x ||
        height > _height - y || rows.size() != Area(width, height))
        throw std::invalid_argument(fmt::format("The update does not fit the texture '{}'", _name));
    for (int row = 0; row < height; ++row)
        std::copy_n(rows.data() + Area(width, row), width, _data.data() + Area(_width, y + row) + x);
    _firstChangedRow = _changedRowsEnd > 0 ? std::min(_firstChangedRow, y) : y;
    _changedRowsEnd = std::max(_changedRowsEnd, y + height);
}

bool Texture::IsOnGpu() const
{
    return _handle != 0 && _context == GraphicsDevice::Context();
}

void Texture::Shelve()
{
    if (_encoded.empty())
        return;
    ReleaseFromGpu();
    _data = Bytes();
}

void Texture::Unshelve()
{
    if (_encoded.empty() || IsOnGpu() || !_data.empty())
        return;
    if (std::optional<Pixels> pixels = Pixels::Decode(_encoded);
        pixels && Vec2(pixels->Width, pixels->Height) == Size())
        TakePixels(std::move(pixels->Data));
}

bool Texture::Prepare()
{
    if (IsOnGpu()) {
        if (_changedRowsEnd > 0)
            UploadChangedRows();
        return true;
    }
    if (_origin == Origin::File)
        ReadFromFile();
    Unshelve();
    if (_data.empty())
        return false;
    Allocate(_data.data());
    if (_origin != Origin::Alpha)
        _data = Bytes();
    return true;
}

void Texture::ReadFromFile()
{
    // Nothing is drawn until it has arrived.
    if (Resources::IsOnItsWay(_name))
        return;
    const std::optional<Bytes> encoded = Resources::Read(_name);
    std::optional<Pixels> pixels = encoded ? Pixels::Decode(*encoded) : std::nullopt;
    if (pixels && pixels->Width == _width && pixels->Height == _height)
        return TakePixels(std::move(pixels->Data));
    Log::Warning("The picture {} is missing or damaged", _name);
    _origin = Origin::DamagedFile;
    _opaque = false;
}

void Texture::Allocate(const std::uint8_t* data)
{
    GraphicsDevice::Get();
    _context = GraphicsDevice::Context();
    _hasMipmaps = _samplesMipmaps = false;
    _changedRowsEnd = 0;
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Or else the driver sets memory aside for levels that most large pictures never need.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    const bool alpha = _origin == Origin::Alpha;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, _width, _height, 0, alpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, data);
}

void Texture::UploadChangedRows()
{
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstChangedRow, _width, _changedRowsEnd - _firstChangedRow, GL_RED,
                    GL_UNSIGNED_BYTE, _data.data() + Area(_width, _firstChangedRow));
    _changedRowsEnd = 0;
}

// Without a GPU, choosing a mip level costs time at every pixel, and blending two levels doubles the reads.
// So levels are used only by drawings that need them, and then only the nearest.
void Texture::Bind(int unit, bool drawnSmall)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Prepare() ? _handle : 0);
    const bool mipmaps = drawnSmall && _allowsMipmaps;
    if (!IsOnGpu() || mipmaps == _samplesMipmaps)
        return;
    _samplesMipmaps = mipmaps;
    if (!std::exchange(_hasMipmaps, true)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::ReleaseFromGpu()
{
    if (IsOnGpu())
        glDeleteTextures(1, &_handle);
    _handle = 0;
}
