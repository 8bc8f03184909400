#pragma once

#include "engine/base/Rectangle.h"
#include "engine/text/Coverage.h"

#include <memory>
#include <string>
#include <unordered_map>

class Font;
struct stbtt_fontinfo;

// One shape of a font. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    const Font* Owner = nullptr;
    char32_t Code = 0;
    int Index = 0;
    float Advance = 0;

    // Filled in by the atlas when the glyph is first drawn. A blank glyph has an empty quad.
    bool IsInAtlas = false;
    Rectangle Quad;
    Rectangle Uv;
};

// A TrueType font of the content.
class Font {
public:
    ~Font();

    // Fonts/NAME.ttf; null, with a warning, when that is missing or damaged.
    static std::unique_ptr<Font> Load(const std::string& name);

    const std::string& Name() const { return _name; }
    // Null when the font does not have the character.
    Glyph* Find(char32_t code);
    // The box that stands for a character that no font has.
    Glyph& MissingGlyph() { return GlyphFor(0, 0); }
    float Kerning(const Glyph& left, const Glyph& right) const;

    // The pixels that the glyph touches at this size, from the pen.
    Rectangle InkBounds(const Glyph& glyph, float pixelsPerEm) const;
    // `area` is in whole pixels from the pen, and holds the ink bounds.
    Coverage Rasterize(const Glyph& glyph, float pixelsPerEm, const Rectangle& area) const;

private:
    Font(std::string name, Bytes file);

    Glyph& GlyphFor(char32_t code, int index);

    std::string _name;
    Bytes _file;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _emsPerUnit = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
};
