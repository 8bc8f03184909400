#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>
#include <vector>

struct Glyph;

// A laid-out line. Its indexes count the text's characters (not its bytes), and include the spaces or the line break
// that end it.
struct TextLine {
    int First = 0;
    int Last = 0;
    // In ems, without the spaces at its end.
    float Width = 0;
};

// Breaks a text into lines, and finds the font size at which they fit. It remembers its last answer.
class TextLayout {
public:
    struct Frame {
        Vec2 Size{0};
        float FontSize = 0;
        float MinFontSize = 0;
        float LineSpacing = 1;
        bool Wrap = true;

        bool operator==(const Frame&) const = default;
    };

    struct Character {
        char32_t Code = 0;
        Glyph* Shape = nullptr; // null for a line break
        float Advance = 0;      // in ems
        float Kerning = 0;      // towards the next character
    };

    // From baseline to baseline, in ems.
    static constexpr float LineHeight = 1.3f;

    void Update(const std::string& text, const Frame& frame);

    std::span<const Character> Characters() const { return _characters; }
    std::span<const TextLine> Lines() const { return _lines; }
    float FontSize() const { return _fontSize; }
    // Of all the lines, in ems.
    Vec2 Extent() const;
    // At the full font size.
    Vec2 PreferredSize() const { return _preferredSize; }

private:
    void FindGlyphs();
    void Fit();
    void Shrink();
    bool FitsAt(float fontSize);
    bool BreakLines(float maxWidth);
    TextLine NextLine(int first, float maxWidth, bool& splitsWord) const;

    std::string _text;
    Frame _frame;
    int _fontsVersion = -1;
    std::vector<Character> _characters;
    std::vector<TextLine> _lines;
    float _fontSize = 0;
    Vec2 _preferredSize{0};
};
