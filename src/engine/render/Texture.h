#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Math.h"
#include "engine/base/ParallelJob.h"
#include "engine/base/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The formats of raw texture data, by the numbers that picture files store.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4 };

// RGBA pixels in main memory, with straight alpha and the bottom row first.
struct Pixels {
    int Width = 0;
    int Height = 0;
    Bytes Data;

    static constexpr int MaxSide = 8192;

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
    // One channel, all zero at first, which shaders read as red. It is for pictures that grow, like a glyph atlas.
    static std::unique_ptr<Texture> CreateAlpha(std::string name, int width, int height);
    // The picture in a file of the content, which is decoded whenever it is needed and not on the GPU.
    static std::unique_ptr<Texture> FromFile(std::string path, int width, int height);

    ~Texture() override;

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    // Null unless the texture was made readable.
    const Pixels* ReadablePixels() const { return _readable ? &*_readable : nullptr; }
    // Known to have no transparent pixel.
    bool IsOpaque() const { return _opaque; }
    // Its smaller levels are on the GPU.
    bool HasSmallerLevels() const { return IsOnGpu() && _hasMipmaps; }
    bool IsOnGpu() const;
    // While the picture is decoded, or being decoded, and waits in main memory to be uploaded.
    bool HoldsDecodedPixels() const { return !IsOnGpu() && (_decodeJob.IsStarted() || !_data.empty()); }

    // Replaces a rectangle of a one-channel texture. The bottom row comes first.
    void UpdateAlpha(int x, int y, int width, int height, ByteView rows);

    // A texture that knows the PNG or JPEG it was decoded from can be shelved: it then keeps only that, and is decoded
    // again when it is next drawn or unshelved. For any other texture both do nothing.
    void RememberEncoded(Bytes encoded) { _encoded = std::move(encoded); }
    void Shelve();
    // Decoding begins at once, on another thread where there is one.
    void Unshelve();

    // For the renderer. Before a frame is drawn, each of its pictures is expected, in drawing order: one that is not
    // on the GPU begins to be decoded, on another thread where there is one. Unless the GPU makes them, one that will
    // be drawn small gets its mip levels made on those threads once it is uploaded, after every decode, and one on the
    // GPU that lacks them has them made there too; either is drawn from its full size until they are done. False when
    // too many decoded pictures wait for the GPU already; it is to be expected again once one has been drawn. Prepare
    // brings the picture to the GPU, and is false when there is none to draw.
    bool Expect(bool drawnSmall);
    // For what is drawn once and kept, such as a baked outline: true once the picture can be drawn small as smoothly
    // as it ever will be. Until then it is on its way, and the main thread never waits for it.
    bool IsReadyToDrawSmall();
    // A repeatable run, such as a test or a screenshot, waits for the levels of a picture drawn small, as if the
    // threads were always in time. The game never does.
    static void SetRepeatable(bool repeatable);
    static bool IsRepeatable();
    // Picture work that the main thread did itself or waited for: a decode begun and waited for at once, levels made,
    // or a wait for levels. Playing never counts any.
    static std::int64_t MainThreadWorkCount();
    // A picture likely to be drawn soon, such as that of a graphic just enabled, begins to be decoded as an expected
    // one does, if memory allows. Unless a frame draws it, what was decoded is let go after the next frame drawn in
    // which nothing waited for it to be ready to draw small.
    void ExpectSoon();
    static void ForgetUndrawn();
    // After each frame: the levels that the decoding threads have finished are uploaded, whether or not the picture is
    // drawn again.
    static void TakeMadeLevels();
    virtual bool Prepare();
    void Bind(int unit, bool drawnSmall);
    void ReleaseFromGpu();

protected:
    Texture(std::string name, int width, int height);

    void Allocate(const std::uint8_t* data, bool levelsFollow = false);

    unsigned _handle = 0;
    bool _opaque = false;

private:
    enum class Origin { Memory, Alpha, File, DamagedFile };
    struct Decoding;

    void TakePixels(Bytes straight);
    bool CanDecodeAgain() const { return _origin == Origin::File || !_encoded.empty(); }
    static void CountMainThreadWork();
    void StartDecoding();
    std::shared_ptr<Decoding> ReadEncoded() const;
    void StartLevelsFrom(Bytes premultiplied);
    void StartLevels(std::shared_ptr<Decoding> work);
    void StopLevels();
    void FinishDecoding();
    void StopWaiting();
    void ForgetDecoded();
    bool PursueLevels(bool isNeededNow = false);
    void TakeLevels();
    void GenerateLevels();
    void UploadLevels(std::vector<Bytes> levels);
    void UploadChangedRows();

    std::string _name;
    int _width;
    int _height;
    Origin _origin = Origin::Memory;
    // What is still to be uploaded; all of a one-channel texture, always.
    Bytes _data;
    Bytes _encoded;
    std::shared_ptr<Decoding> _decoding;
    ParallelJob _decodeJob;
    // Once on the GPU, the making of its levels.
    std::shared_ptr<Decoding> _levelling;
    ParallelJob _levelsJob;
    std::size_t _levelBytes = 0;
    // Levels for which the GPU already has room.
    int _levelsKeptFree = 0;
    std::size_t _bytesWaiting = 0;
    bool _wantsMipmaps = false;
    // Something waited for it to be decoded since the last frame drawn.
    bool _isAwaited = false;
    int _firstChangedRow = 0;
    int _changedRowsEnd = 0;
    std::optional<Pixels> _readable;
    int _context = 0;
    bool _allowsMipmaps = false;
    bool _hasMipmaps = false;
    // Its levels could not be made since it was last uploaded.
    bool _levelsFailed = false;
    bool _samplesMipmaps = false;
    // Chosen when the picture reaches the GPU.
    bool _gpuMakesLevels = false;
};
