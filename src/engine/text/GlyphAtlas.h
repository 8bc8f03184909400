#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

// The one texture that holds the distance fields of the glyphs drawn so far, on shelves from the bottom up.
// It has room for every character of the content's fonts, so nothing is ever taken out.
class GlyphAtlas {
public:
    GlyphAtlas();

    Texture& GetTexture() const { return *_texture; }
    // Sets the glyph's quad and texture coordinates.
    void Add(Glyph& glyph);

private:
    std::optional<glm::ivec2> TakeRoom(int width, int height);

    std::unique_ptr<Texture> _texture;
    glm::ivec2 _next{0};
    int _shelfHeight = 0;
};
