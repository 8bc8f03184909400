#pragma once

#include "engine/text/Font.h"

// The fonts that every text draws from: the main one, and the fallbacks that are asked in order for what it lacks.
// They are named by fonts.json, and loaded on first use.
class Fonts {
public:
    static std::vector<std::string> FallbackNames();
    // Keeps the order of the others, and does nothing for an unknown name.
    static void MoveFallbackToFront(std::string_view name);
    // Changes whenever that order does.
    static int Version();

    // Null when no font has the character.
    static Glyph* Find(char32_t code);
    // Null when there is no font at all.
    static Glyph* MissingGlyph();
};
