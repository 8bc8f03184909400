#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <memory>
#include <optional>
#include <string>

// The formats of raw texture data, by the numbers that picture files store.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4 };

// RGBA pixels in main memory, with straight alpha and the bottom row first.
struct Pixels {
    int Width = 0;
    int Height = 0;
    Bytes Data;

    // From a PNG or a JPEG; nothing when it is damaged or too large. Safe on any thread.
    static std::optional<Pixels> Decode(ByteView encoded);
    Bytes EncodePng() const;
};

struct TextureOptions {
    bool Mipmaps = false;
    // Keeps the pixels in main memory too.
    bool Readable = false;
};

// A picture on the GPU, with premultiplied alpha. (0, 0) is its bottom left.
class Texture : public Object {
public:
    static std::unique_ptr<Texture> FromPixels(std::string name, Pixels pixels, TextureOptions options = {});
    // `data` holds every mip level in order, bottom row first. Null when the numbers do not match it or the device.
    static std::unique_ptr<Texture> FromRaw(std::string name, TextureFormat format, int width, int height, int mipCount,
                                            ByteView data);
    // The texture of the plain sprite with this name, or null. It is decoded when it is first drawn.
    static Ref<Texture> Load(const std::string& spriteName);
    static bool SupportsFormat(int format);

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    // Null unless the texture was made readable.
    const Pixels* ReadablePixels() const;

protected:
    std::string _name;
    int _width = 0;
    int _height = 0;
};
