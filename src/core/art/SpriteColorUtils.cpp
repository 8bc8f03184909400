/*
 * Works out the colour that a sprite is mostly made of and keeps it in one shared cache, keyed by
 * sprite. A lookup tries the cache, then the colour that the sprite itself carries, and only then
 * samples the texture's pixels, sorts the bright ones into coarse bins and averages the fullest
 * bin. An entry stays until Forget is called, so whoever destroys a sprite must call that too, as
 * the store of secret pictures does.
 */
#include "core/art/SpriteColorUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Static.h"

#include <array>
#include <unordered_map>

namespace {

constexpr int SampleStep = 4;
constexpr int BinCount = 4;
constexpr float MinAlpha = 0.5f;
constexpr float MinBrightness = 0.2f;

struct DominantCache {
    std::unordered_map<Ref<Sprite>, Color> BySprite;
};

struct ColorSum {
    Vec4 Total{0};
    int Count = 0;

    void Add(Color color)
    {
        Total += Vec4(color.r, color.g, color.b, 0);
        ++Count;
    }

    Color Average() const
    {
        return Count > 0 ? Color{Total.r / Count, Total.g / Count, Total.b / Count} : Color::Black;
    }
};

// Cuts each channel into four levels, which numbers the bins from 0 to 63. A full channel gives
// 1.0 * 4 = 4, hence the cap at 3. The colour (1.0, 0.5, 0.1) has levels 3, 2 and 0 and lands in
// bin (3 * 4 + 2) * 4 + 0 = 56.
int BinOf(Color color)
{
    const auto level = [](float channel) { return std::min(static_cast<int>(channel * BinCount), BinCount - 1); };
    return (level(color.r) * BinCount + level(color.g)) * BinCount + level(color.b);
}

// Visits every few pixels of the part of the rectangle that lies within the picture.
template <class Visit>
void ForEachSample(const Pixels& pixels, Rectangle rect, Visit visit)
{
    const auto within = [](float value, int size) { return static_cast<int>(Clamp<float>(value, 0, size)); };
    // The width is clamped to what the picture has left beyond the left edge: in a picture 100
    // wide, x 90 and width 30 give the columns from 90 up to 100.
    const int left = within(rect.x, pixels.Width), right = left + within(rect.width, pixels.Width - left);
    const int bottom = within(rect.y, pixels.Height), top = bottom + within(rect.height, pixels.Height - bottom);
    for (int y = bottom; y < top; y += SampleStep) {
        for (int x = left; x < right; x += SampleStep) {
            const std::uint8_t* rgba = &pixels.Data[(static_cast<std::size_t>(y) * pixels.Width + x) * 4];
            visit(Color::FromBytes(rgba[0], rgba[1], rgba[2], rgba[3]));
        }
    }
}

// The average of the fullest bin of bright colours, or of all colours when none is bright.
Color CalcDominantColor(const Pixels& pixels, Rectangle rect)
{
    ColorSum all;
    std::array<ColorSum, BinCount * BinCount * BinCount> bins;
    ForEachSample(pixels, rect, [&](Color color) {
        if (color.a < MinAlpha)
            return;
        all.Add(color);
        if (std::max({color.r, color.g, color.b}) >= MinBrightness)
            bins[BinOf(color)].Add(color);
    });
    // Of equally full bins the first wins. When all bins are empty the sum of all colours is used,
    // which averages to black if every sample was too transparent.
    const ColorSum& fullest =
        *std::max_element(bins.begin(), bins.end(), [](const auto& a, const auto& b) { return a.Count < b.Count; });
    return (fullest.Count > 0 ? fullest : all).Average();
}

} // namespace

Color SpriteColorUtils::GetDominantColor(Ref<Sprite> sprite)
{
    if (!sprite)
        return Color::Black;
    auto& cache = Static<DominantCache>().BySprite;
    if (const auto cached = cache.find(sprite); cached != cache.end())
        return cached->second;
    if (const std::optional<Color> measured = sprite->DominantColor())
        return *measured;
    // The black of an unreadable texture is kept as well, so its warning is not repeated at each
    // lookup.
    return cache[sprite] = ComputeDominantColor(sprite);
}

void SpriteColorUtils::SetDominantColor(Ref<Sprite> sprite, Color color)
{
    Static<DominantCache>().BySprite[sprite] = color;
}

Color SpriteColorUtils::ComputeDominantColor(Ref<Sprite> sprite)
{
    const Ref<Texture> texture = sprite ? sprite->GetTexture() : nullptr;
    if (!texture)
        return Color::Black;
    if (const Pixels* pixels = texture->ReadablePixels())
        return CalcDominantColor(*pixels, sprite->Rect());
    Log::Warning("Texture is not readable, can not get dominant color: {}. Turn on Read/Write in import settings.",
                 texture->Name());
    return Color::Black;
}

void SpriteColorUtils::Forget(Ref<Sprite> sprite)
{
    Static<DominantCache>().BySprite.erase(sprite);
}
