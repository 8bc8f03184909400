#include "engine/render/Texture.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/ParallelJob.h"
#include "engine/base/Printable.h"
#include "engine/base/Static.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MipmapMaker.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

namespace {

// Beyond this level the neighbours in an atlas would run into each other.
constexpr int LastMipLevel = 3;
// Decoded pictures wait in main memory until they are uploaded. Beyond this much waiting, an expected picture is not
// decoded ahead, which bounds the peak of memory while a screen full of new pictures is first drawn.
constexpr std::size_t MostBytesWaiting = 8 << 20;

// Of all textures. They are made, uploaded and destroyed on the main thread.
std::size_t bytesWaiting = 0;
// Held by the levels under way, each of which is made from a whole picture in main memory.
std::size_t levelBytes = 0;

// Levels never keep a picture from being decoded ahead, but they make way for what is decoded: a picture that can be
// decoded again hands what it uploaded to its levels only while this leaves room, and otherwise lets it go, to be
// decoded again for them once it is next drawn small. So what the levels hold, queued or not, stays bounded.
bool LevelsHaveRoom()
{
    return bytesWaiting + levelBytes < MostBytesWaiting;
}

struct SoonExpected {
    std::vector<Ref<Texture>> Textures;
};

// Pictures on the GPU whose levels are being made.
struct LevelsUnderWay {
    std::vector<Ref<Texture>> Textures;
};

struct PictureWork {
    bool IsRepeatable = false;
    std::int64_t Count = 0;
};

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

// From straight alpha to premultiplied. True when no pixel is transparent.
bool Premultiply(Bytes& rgba)
{
    bool opaque = true;
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255)
            continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
    return opaque;
}

// Each texel of the next level is the mean of the two by two beneath it, which premultiplied alpha makes right.
// An odd last row or column joins the one before it.
Bytes HalfOf(const Bytes& rgba, int width, int height)
{
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    Bytes half(Area(halfWidth, halfHeight) * 4);
    std::uint8_t* out = half.data();
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* below = &rgba[Area(width, std::min(2 * y, height - 1)) * 4];
        const std::uint8_t* above = &rgba[Area(width, std::min(2 * y + 1, height - 1)) * 4];
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 2 * x * 4;
            const int right = std::min(2 * x + 1, width - 1) * 4;
            for (int channel = 0; channel < 4; ++channel)
                *out++ = static_cast<std::uint8_t>((below[left + channel] + below[right + channel] +
                                                    above[left + channel] + above[right + channel] + 2) /
                                                   4);
        }
    }
    return half;
}

// The levels after the first, as far as LastMipLevel or a side of one texel. Made anywhere but on the decoding
// threads, they hold up a frame.
std::vector<Bytes> MipLevels(const Bytes& rgba, int width, int height)
{
    if (!ParallelJob::IsOnItsThreads())
        ++Static<PictureWork>().Count;
    std::vector<Bytes> levels;
    for (int level = 1; level <= LastMipLevel && (width > 1 || height > 1); ++level) {
        levels.push_back(HalfOf(levels.empty() ? rgba : levels.back(), width, height));
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return levels;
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

// What a decoding thread works on, and nothing else: a file to decode, or the levels of a picture on the GPU, from
// its file or from what was uploaded. A decode never makes levels, since a frame may be waiting for it.
struct Texture::Decoding {
    Bytes Encoded;
    // Only the levels are wanted, so the picture is let go once they are made.
    bool IsForLevels = false;
    std::optional<Pixels> Picture;
    bool Opaque = false;
    std::vector<Bytes> Levels;
    bool HasSucceeded = false;

    void Run(int width, int height)
    {
        if (!Picture) {
            std::optional<Pixels> pixels = Pixels::Decode(Encoded);
            Encoded = Bytes();
            if (!pixels || pixels->Width != width || pixels->Height != height)
                return;
            Opaque = Premultiply(pixels->Data);
            Picture = std::move(pixels);
        }
        if (IsForLevels) {
            Levels = MipLevels(Picture->Data, width, height);
            Picture.reset();
        }
        HasSucceeded = true;
    }
};

Texture::Texture(std::string name, int width, int height) : _name(std::move(name)), _width(width), _height(height)
{
    if (!IsValidSize(width, height))
        throw std::invalid_argument(fmt::format("The texture '{}' cannot be {} x {}", Printable(_name), width, height));
}

Texture::~Texture()
{
    ReleaseFromGpu();
    StopWaiting();
}

std::unique_ptr<Texture> Texture::FromPixels(std::string name, Pixels pixels, TextureOptions options)
{
    std::unique_ptr<Texture> texture(new Texture(std::move(name), pixels.Width, pixels.Height));
    if (pixels.Data.size() != Area(pixels.Width, pixels.Height) * 4)
        throw std::invalid_argument(fmt::format("The pixels of '{}' do not match its size", Printable(texture->_name)));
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
    _opaque = Premultiply(straight);
    _data = std::move(straight);
}

void Texture::UpdateAlpha(int x, int y, int width, int height, ByteView rows)
{
    if (_origin != Origin::Alpha || x < 0 || y < 0 || width < 0 || height < 0 || width > _width - x ||
        height > _height - y || rows.size() != Area(width, height))
        throw std::invalid_argument(fmt::format("The update does not fit the texture '{}'", Printable(_name)));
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
    _decoding = nullptr;
    _decodeJob = {};
    StopWaiting();
}

void Texture::Unshelve()
{
    if (!_encoded.empty())
        StartDecoding();
}

bool Texture::Expect(bool drawnSmall)
{
    const bool mipmaps = drawnSmall && _allowsMipmaps;
    // One on the GPU holds no other back: if memory is short, its levels are started at a later frame.
    if (IsOnGpu()) {
        if (mipmaps)
            PursueLevels();
        return true;
    }
    _wantsMipmaps |= mipmaps;
    if (_decodeJob.IsStarted() || !_data.empty())
        return true;
    if (bytesWaiting >= MostBytesWaiting)
        return false;
    StartDecoding();
    return true;
}

void Texture::ExpectSoon()
{
    if (IsOnGpu() || _decodeJob.IsStarted() || !_data.empty() || bytesWaiting >= MostBytesWaiting)
        return;
    StartDecoding();
    if (_decodeJob.IsStarted())
        Static<SoonExpected>().Textures.emplace_back(*this);
}

bool Texture::IsReadyToDrawSmall()
{
    if (!IsOnGpu()) {
        // However many decoded pictures wait already: this is one, and something waits for it.
        _wantsMipmaps |= _allowsMipmaps;
        const bool wasDecoding = _decodeJob.IsStarted();
        StartDecoding();
        // A file still on its way has nothing to decode yet, and is asked for again at the next try.
        if (!_decodeJob.IsStarted() && _origin == Origin::File && Resources::IsOnItsWay(_name))
            return false;
        // What brings nothing is drawn as nothing, as it would be at any other time.
        if (_data.empty() && !IsRepeatable() && !_decodeJob.IsDone()) {
            // Decoded ahead, and let go as such once nothing waits for it any more.
            _isAwaited = true;
            if (!wasDecoding)
                Static<SoonExpected>().Textures.emplace_back(*this);
            return false;
        }
        if (!Prepare())
            return true;
    }
    return !_allowsMipmaps || _gpuMakesLevels || (PursueLevels(IsRepeatable()) && (_hasMipmaps || _levelsFailed));
}

// Each leaves the list before it is taken, so that one whose job threw leaves the others in it for the next frame.
void Texture::TakeMadeLevels()
{
    std::vector<Ref<Texture>>& underWay = Static<LevelsUnderWay>().Textures;
    for (std::size_t i = 0; i < underWay.size();) {
        const Ref<Texture> texture = underWay[i];
        const bool isUnderWay = texture && texture->IsOnGpu() && texture->_levelsJob.IsStarted();
        if (isUnderWay && !texture->_levelsJob.IsDone() && !IsRepeatable()) {
            ++i;
            continue;
        }
        underWay.erase(underWay.begin() + static_cast<std::ptrdiff_t>(i));
        if (isUnderWay)
            texture->TakeLevels();
    }
}

void Texture::SetRepeatable(bool repeatable)
{
    Static<PictureWork>().IsRepeatable = repeatable;
}

bool Texture::IsRepeatable()
{
    return Static<PictureWork>().IsRepeatable;
}

std::int64_t Texture::MainThreadWorkCount()
{
    return Static<PictureWork>().Count;
}

void Texture::CountMainThreadWork()
{
    ++Static<PictureWork>().Count;
}

// What something waited for in the frame is kept for one more.
void Texture::ForgetUndrawn()
{
    std::vector<Ref<Texture>>& expected = Static<SoonExpected>().Textures;
    std::vector<Ref<Texture>> awaited;
    for (const Ref<Texture>& texture : std::exchange(expected, {}))
        if (texture && !texture->IsOnGpu()) {
            if (texture->_isAwaited)
                awaited.push_back(texture);
            else
                texture->ForgetDecoded();
        }
    for (const Ref<Texture>& texture : awaited)
        texture->_isAwaited = false;
    expected = std::move(awaited);
}

// Only what can be decoded again is expected soon.
void Texture::ForgetDecoded()
{
    _data = Bytes();
    _decoding = nullptr;
    _decodeJob = {};
    StopWaiting();
}

bool Texture::Prepare()
{
    if (IsOnGpu()) {
        if (_changedRowsEnd > 0)
            UploadChangedRows();
        return true;
    }
    if (_data.empty())
        FinishDecoding();
    if (_data.empty())
        return false;
    StopWaiting();
    // What cannot be decoded again gets its levels from what was uploaded, in case it is drawn small later. A picture
    // drawn small that can be decoded again hands it over only while there is room.
    const bool levelsFollow = _origin != Origin::Alpha && _allowsMipmaps &&
                              MipmapMaker::Current() == MipmapMaker::Kind::Cpu &&
                              (!CanDecodeAgain() || (_wantsMipmaps && LevelsHaveRoom()));
    Allocate(_data.data(), levelsFollow);
    if (_origin == Origin::Alpha)
        return true;
    Bytes uploaded = std::exchange(_data, {});
    if (levelsFollow)
        StartLevelsFrom(std::move(uploaded));
    return true;
}

// The file is read here, since only its decoding is safe on any thread.
void Texture::StartDecoding()
{
    if (_decodeJob.IsStarted() || IsOnGpu() || !_data.empty())
        return;
    // A file that failed to come is fetched again once the network may have recovered, as a page's is.
    if (_origin == Origin::DamagedFile && Resources::IsOnItsWay(_name)) {
        _origin = Origin::File;
        _opaque = _name.ends_with(".jpg");
    }
    if (std::shared_ptr<Decoding> work = ReadEncoded()) {
        _decoding = work;
        _bytesWaiting = Area(_width, _height) * 4;
        bytesWaiting += _bytesWaiting;
        _decodeJob = ParallelJob::Start([work, width = _width, height = _height] { work->Run(width, height); });
    }
}

// Null when there is nothing to decode, or nothing yet: nothing is drawn until it has arrived.
std::shared_ptr<Texture::Decoding> Texture::ReadEncoded() const
{
    if (_origin == Origin::File && Resources::IsOnItsWay(_name))
        return nullptr;
    auto work = std::make_shared<Decoding>();
    if (_origin == Origin::File)
        work->Encoded = Resources::Read(_name).value_or(Bytes());
    else if (!_encoded.empty())
        work->Encoded = _encoded;
    else
        return nullptr;
    return work;
}

void Texture::StartLevelsFrom(Bytes premultiplied)
{
    auto work = std::make_shared<Decoding>();
    work->Picture = Pixels{_width, _height, std::move(premultiplied)};
    StartLevels(std::move(work));
}

// The frame is drawn without them, so the pictures that a frame waits for come first.
void Texture::StartLevels(std::shared_ptr<Decoding> work)
{
    work->IsForLevels = true;
    _levelling = work;
    _levelBytes = Area(_width, _height) * 4;
    levelBytes += _levelBytes;
    _levelsJob = ParallelJob::StartWhenFree([work, width = _width, height = _height] { work->Run(width, height); });
    Static<LevelsUnderWay>().Textures.emplace_back(*this);
}

void Texture::StopLevels()
{
    _levelling = nullptr;
    _levelsJob = {};
    levelBytes -= std::exchange(_levelBytes, 0);
}

// A picture that the frame needs and that was not expected before it is decoded here and now.
void Texture::FinishDecoding()
{
    const bool wasExpected = _decodeJob.IsStarted();
    StartDecoding();
    if (!_decodeJob.IsStarted())
        return;
    if (!wasExpected)
        CountMainThreadWork();
    const std::shared_ptr<Decoding> work = std::exchange(_decoding, nullptr);
    try {
        std::exchange(_decodeJob, {}).Wait();
    } catch (...) {
        // A decode that threw, as when memory ran out, leaves nothing waiting to be uploaded. It is tried again when
        // the picture is next drawn.
        StopWaiting();
        throw;
    }
    if (work->Picture) {
        _opaque = work->Opaque;
        _data = std::move(work->Picture->Data);
        return;
    }
    StopWaiting();
    if (_origin == Origin::File) {
        Log::Warning("The picture {} is missing or damaged", _name);
        _origin = Origin::DamagedFile;
        _opaque = false;
    }
}

void Texture::StopWaiting()
{
    bytesWaiting -= std::exchange(_bytesWaiting, 0);
}

void Texture::Allocate(const std::uint8_t* data, bool levelsFollow)
{
    GraphicsDevice::Get();
    _context = GraphicsDevice::Context();
    StopLevels();
    _hasMipmaps = _samplesMipmaps = _levelsFailed = false;
    _gpuMakesLevels = _allowsMipmaps && MipmapMaker::Current() == MipmapMaker::Kind::Gpu;
    _changedRowsEnd = 0;
    _levelsKeptFree = 0;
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
    // Levels that follow go into room kept for them, rather than having the driver make the picture anew beside the
    // one that it has drawn. They are not sampled until they are there.
    if (!levelsFollow)
        return;
    for (int width = _width, height = _height; _levelsKeptFree < LastMipLevel && (width > 1 || height > 1);) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, ++_levelsKeptFree, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, _levelsKeptFree);
}

void Texture::UploadLevels(std::vector<Bytes> levels)
{
    if (levels.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, _handle);
    const bool haveRoom = _levelsKeptFree == CountOf(levels);
    for (int level = 1; level <= CountOf(levels); ++level) {
        const int width = std::max(_width >> level, 1);
        const int height = std::max(_height >> level, 1);
        if (haveRoom)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                            levels[level - 1].data());
        else
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         levels[level - 1].data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, CountOf(levels));
    _hasMipmaps = true;
}

void Texture::UploadChangedRows()
{
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstChangedRow, _width, _changedRowsEnd - _firstChangedRow, GL_RED,
                    GL_UNSIGNED_BYTE, _data.data() + Area(_width, _firstChangedRow));
    _changedRowsEnd = 0;
}

// A picture on the GPU without its levels has them made on the decoding threads, and takes them once they are done:
// from the uploaded pixels where it cannot be decoded again, or else from its file, decoded anew, since reading it
// back would stall the frame. Until then it is drawn from its full size. False when there is no room for them yet,
// unless they are needed now.
bool Texture::PursueLevels(bool isNeededNow)
{
    if (_hasMipmaps || _gpuMakesLevels || _levelsFailed)
        return true;
    if (!_levelsJob.IsStarted()) {
        if (!CanDecodeAgain()) {
            _levelsFailed = true;
            return true;
        }
        if (!LevelsHaveRoom() && !isNeededNow)
            return false;
        // A file still on its way starts nothing, and is tried again when it is next drawn small.
        if (std::shared_ptr<Decoding> work = ReadEncoded())
            StartLevels(std::move(work));
    }
    if (_levelsJob.IsStarted())
        TakeLevels();
    return true;
}

// A repeatable run waits for them, as if the threads were always in time. A wait holds up the frame.
void Texture::TakeLevels()
{
    if (!_levelsJob.IsDone() && !IsRepeatable())
        return;
    // Let go first, so that a job that failed is not met again.
    const std::shared_ptr<Decoding> work = _levelling;
    ParallelJob job = std::exchange(_levelsJob, {});
    StopLevels();
    if (!job.IsDone())
        CountMainThreadWork();
    job.Wait();
    if (work->HasSucceeded) {
        UploadLevels(std::move(work->Levels));
        _hasMipmaps = true;
    } else {
        // Drawn from its full size for as long as it stays on the GPU, rather than decoded in vain at every frame.
        _levelsFailed = true;
    }
}

void Texture::GenerateLevels()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    _hasMipmaps = true;
}

// Without a GPU, choosing a mip level costs time at every pixel, and blending two levels doubles the reads. So levels
// are used only by drawings that need them, and there the nearest one unless the GPU made them.
void Texture::Bind(int unit, bool drawnSmall)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Prepare() ? _handle : 0);
    const bool mipmaps = drawnSmall && _allowsMipmaps;
    if (!IsOnGpu())
        return;
    if (mipmaps && !_hasMipmaps) {
        if (_gpuMakesLevels)
            GenerateLevels();
        else
            PursueLevels(IsRepeatable());
    }
    const bool samplesMipmaps = mipmaps && _hasMipmaps;
    if (samplesMipmaps == _samplesMipmaps)
        return;
    _samplesMipmaps = samplesMipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    !_samplesMipmaps  ? GL_LINEAR
                    : _gpuMakesLevels ? GL_LINEAR_MIPMAP_LINEAR
                                      : GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::ReleaseFromGpu()
{
    if (IsOnGpu())
        glDeleteTextures(1, &_handle);
    // Levels on their way are of no use now, nor those of a context that is gone.
    StopLevels();
    _handle = 0;
    _wantsMipmaps = false;
}
