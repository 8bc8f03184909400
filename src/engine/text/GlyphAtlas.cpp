#include "engine/text/GlyphAtlas.h"

#include "engine/base/Log.h"

#include <utility>

namespace {

constexpr int Side = 1600;
constexpr float TexelsPerEm = 56;
constexpr float Spread = 4;
// The fonts' contours overlap, which would leave seams in a field measured from them. So it is measured from a
// finer picture of the whole glyph.
constexpr int Fineness = 3;
constexpr float PixelsPerEm = TexelsPerEm * Fineness;

// The whole texels around the ink and its spread.
Rectangle TexelsAround(const Rectangle& ink)
{
    const auto down = [](float pixels) { return std::floor(pixels / Fineness); };
    const auto up = [](float pixels) { return std::ceil(pixels / Fineness); };
    return Rectangle::FromCorners({down(ink.x), down(ink.y)}, {up(ink.Right()), up(ink.Top())}).Grown(Spread);
}

Rectangle Scaled(const Rectangle& rect, float factor)
{
    return Rectangle::FromCorners(rect.Min() * factor, rect.Max() * factor);
}

} // namespace

GlyphAtlas::GlyphAtlas() : _texture(Texture::CreateAlpha("Glyphs", Side, Side)) {}

void GlyphAtlas::Add(Glyph& glyph)
{
    glyph.IsInAtlas = true;
    const Rectangle ink = glyph.Owner->InkBounds(glyph, PixelsPerEm);
    if (ink.width <= 0 || ink.height <= 0)
        return;
    const Rectangle texels = TexelsAround(ink);
    const std::optional<glm::ivec2> corner = TakeRoom(static_cast<int>(texels.width), static_cast<int>(texels.height));
    if (!corner) {
        Log::Warning("The glyph atlas has no room for U+{:04X}", static_cast<unsigned>(glyph.Code));
        return;
    }
    const Coverage shape = glyph.Owner->Rasterize(glyph, PixelsPerEm, Scaled(texels, Fineness));
    const Coverage field = shape.ToDistanceField(Fineness, Spread);
    _texture->UpdateAlpha(corner->x, corner->y, field.Width, field.Height, field.Values);

    // Half a texel in, so that filtering never reaches a neighbour.
    const Rectangle place = Rectangle::FromCorners(*corner, Vec2(*corner) + texels.Size());
    glyph.Quad = Scaled(texels.Grown(-0.5f), 1 / TexelsPerEm);
    glyph.Uv = Scaled(place.Grown(-0.5f), 1.f / Side);
}

std::optional<glm::ivec2> GlyphAtlas::TakeRoom(int width, int height)
{
    if (_next.x + width > Side)
        _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    if (width > Side || _next.y + height > Side)
        return std::nullopt;
    _shelfHeight = std::max(_shelfHeight, height);
    return std::exchange(_next, {_next.x + width, _next.y});
}
