/*
 * Checks a TrueType file and answers for its glyphs through stb_truetype. Load hands out a font
 * after the checks pass, so the other methods can rely on a parsed file. Find and GlyphFor make a
 * glyph's record on first request and keep it in _glyphs, where the layout and the atlas share it
 * by pointer. Advances and kerning leave here in ems, while InkBounds and Rasterize work in pixels
 * at the caller's size.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace {

// Big-endian, as the format stores its numbers. Bytes past the end count as zero, which pads the
// last word of the checksum.
std::uint32_t WordAt(ByteView file, std::size_t offset)
{
    std::uint32_t word = 0;
    for (std::size_t i = offset; i < offset + 4; ++i)
        word = word << 8 | (i < file.size() ? file[i] : 0);
    return word;
}

// The parser trusts every offset that it reads, so it only gets files whose tables lie within them
// and whose words add up to the format's checksum.
bool IsIntact(ByteView file)
{
    constexpr std::size_t HeaderSize = 12;
    constexpr std::size_t EntrySize = 16;
    constexpr std::uint32_t Checksum = 0xB1B0AFBA;

    // The upper half of the word at byte 4 is the number of tables. An empty file fails here, as
    // 12 exceeds 0.
    const std::size_t directoryEnd = HeaderSize + (WordAt(file, 4) >> 16) * EntrySize;
    if (directoryEnd > file.size())
        return false;
    // Added in 64 bits: an offset of 0xFFFFFFF0 and a length of 0x20 would wrap to 0x10 in 32 and
    // pass.
    for (std::size_t entry = HeaderSize; entry < directoryEnd; entry += EntrySize)
        if (std::uint64_t{WordAt(file, entry + 8)} + WordAt(file, entry + 12) > file.size())
            return false;
    std::uint32_t sum = 0;
    for (std::size_t offset = 0; offset < file.size(); offset += 4)
        sum += WordAt(file, offset);
    return sum == Checksum;
}

} // namespace

// The parsed _info points into the bytes of _file, so these must stay unchanged for as long as the
// font lives.
Font::Font(std::string name, Bytes file)
    : _name(std::move(name)), _file(std::move(file)), _info(std::make_unique<stbtt_fontinfo>())
{}

// Defined here because deleting _info needs the complete stbtt_fontinfo.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& name)
{
    std::unique_ptr<Font> font(new Font(name, Resources::Read("Fonts/" + name + ".ttf").value_or(Bytes())));
    if (!IsIntact(font->_file) || !stbtt_InitFont(font->_info.get(), font->_file.data(), 0)) {
        Log::Warning("The font '{}' is missing or damaged", name);
        return nullptr;
    }
    font->_emsPerUnit = stbtt_ScaleForMappingEmToPixels(font->_info.get(), 1);
    return font;
}

Glyph* Font::Find(char32_t code)
{
    const int index = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(code));
    return index > 0 ? &GlyphFor(code, index) : nullptr;
}

Glyph& Font::GlyphFor(char32_t code, int index)
{
    int advance = 0;
    stbtt_GetGlyphHMetrics(_info.get(), index, &advance, nullptr);
    // An existing entry stays as it is, with its place in the atlas. The map's elements never
    // move, so pointers to them survive later insertions.
    return _glyphs.try_emplace(code, Glyph{this, code, index, advance * _emsPerUnit}).first->second;
}

// Glyph indexes mean something within one font only, so both glyphs must be this font's.
float Font::Kerning(const Glyph& left, const Glyph& right) const
{
    return stbtt_GetGlyphKernAdvance(_info.get(), left.Index, right.Index) * _emsPerUnit;
}

Rectangle Font::InkBounds(const Glyph& glyph, float pixelsPerEm) const
{
    const float scale = _emsPerUnit * pixelsPerEm;
    int left = 0, top = 0, right = 0, bottom = 0; // with y pointing down
    stbtt_GetGlyphBitmapBox(_info.get(), glyph.Index, scale, scale, &left, &top, &right, &bottom);
    // Flips y to point up: a top of -10 and a bottom of 2 become a box from -2 to 10.
    return Rectangle::FromCorners(Vec2(left, -bottom), Vec2(right, -top));
}

Coverage Font::Rasterize(const Glyph& glyph, float pixelsPerEm, const Rectangle& area) const
{
    const float scale = _emsPerUnit * pixelsPerEm;
    const Rectangle ink = InkBounds(glyph, pixelsPerEm);
    Coverage shape{static_cast<int>(area.width), static_cast<int>(area.height), {}};
    shape.Values.resize(shape.Width * shape.Height);
    // The rasteriser writes the top row first, so it is given that row and a stride that leads down.
    const int topLeft = static_cast<int>(ink.Top() - area.y - 1) * shape.Width + static_cast<int>(ink.x - area.x);
    // With an area from y = -6 and ink up to 10, the first row written is 10 + 6 - 1 = 15, counted
    // from the bottom.
    stbtt_MakeGlyphBitmap(_info.get(), &shape.Values[topLeft], static_cast<int>(ink.width),
                          static_cast<int>(ink.height), -shape.Width, scale, scale, glyph.Index);
    return shape;
}
