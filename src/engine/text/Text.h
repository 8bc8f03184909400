#pragma once

#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/Graphic.h"
#include "engine/text/TextLayout.h"

#include <span>

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Draws UTF-8 text in its node's rectangle, one character after the other. It is laid out again only when
// something has changed. Unlike other graphics it lets pointers through unless told otherwise.
class Text final : public Graphic, public ISizedContent {
public:
    Text();

    void ListFields(FieldList& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetFontSize(float size) { _fontSize = size; }
    // Text that does not fit shrinks, down to this size; 0 keeps it as it is.
    void SetMinFontSize(float size) { _minFontSize = size; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    void SetAlignment(TextAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Middle);
    // Each line then runs from its right end to its left.
    bool IsRightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool rightToLeft) { _rightToLeft = rightToLeft; }

    // Lays the text out now, even on an inactive node. There are no lines while the rectangle has no width.
    std::span<const TextLine> ForceLayout();
    // The size that the text is drawn at, after shrinking.
    float FittedFontSize();
    // The width without wrapping, and the height at the present width.
    Vec2 PreferredSize() override;

    Ref<Texture> MainTexture() const override;
    void FillMesh(Mesh& mesh) override;

private:
    void Awake() override;
    void AddLine(Mesh& mesh, const TextLine& line, Vec2 origin) const;

    std::string _text;
    float _fontSize = 40;
    float _minFontSize = 0;
    float _lineSpacing = 1;
    bool _wrap = true;
    bool _rightToLeft = false;
    TextAlignment _alignment = TextAlignment::Center;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Middle;

    TextLayout _layout;
};
