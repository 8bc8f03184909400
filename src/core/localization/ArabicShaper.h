#pragma once

#include <string>
#include <string_view>

// Prepares Arabic for a renderer that draws characters one by one from left to right. Letters take the forms that
// join them to their neighbours, and vowel marks are dropped. Numbers and Latin words are reversed and brackets
// mirrored in advance, so that reversing a whole line afterwards shows everything in reading order.
// Texts are UTF-8, and one without Arabic comes back as it is.
class ArabicShaper {
public:
    static bool HasArabic(std::string_view text);
    // Still in logical order: each laid-out line is to be reversed.
    static std::string Shape(std::string_view text);
    // Reversed as well, ready to draw.
    static std::string ShapeSingleLine(std::string_view text);
};
