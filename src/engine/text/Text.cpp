/*
 * Turns a laid-out text into textured quads. The setters only store values; ForceLayout passes
 * them to the TextLayout, which compares them with its last input and does nothing when they are
 * equal. FillMesh places the lines in the node's rectangle, and AddLine places the characters,
 * adding glyphs to the shared atlas as they are first needed. The layout works in ems, so lengths
 * are multiplied by the fitted font size here.
 */
#include "engine/text/Text.h"

#include "engine/base/Static.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/FieldList.h"
#include "engine/text/GlyphAtlas.h"

namespace {

// From the middle of a line down to its baseline, in ems: capitals and digits sit in the middle.
constexpr float BaselineDrop = 0.35f;
// A mesh's indices are 16 bits wide.
constexpr std::size_t MaxVertices = 65532;

// The share of the spare room that lies before the text.
template <class Alignment>
float Share(Alignment alignment)
{
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

void ReadField(const FieldValue& value, TextAlignment& field)
{
    // The names must stand in the order of the enumerators, as the choice is cast to one.
    field = static_cast<TextAlignment>(ReadChoice(value, {"Left", "Center", "Right"}));
}

void ReadField(const FieldValue& value, VerticalAlignment& field)
{
    field = static_cast<VerticalAlignment>(ReadChoice(value, {"Top", "Middle", "Bottom"}));
}

Text::Text()
{
    SetHitTarget(false);
}

void Text::ListFields(FieldList& fields)
{
    Graphic::ListFields(fields);
    fields.Add("_text", _text);
    fields.Add("_fontSize", _fontSize);
    fields.Add("_minFontSize", _minFontSize);
    fields.Add("_lineSpacing", _lineSpacing);
    fields.Add("_wrap", _wrap);
    fields.Add("_alignment", _alignment);
    fields.Add("_verticalAlignment", _verticalAlignment);
}

void Text::Awake()
{
    // The atlas holds distances to the outline rather than coverage, so its texture needs the
    // material made for them.
    SetMaterial(Material::DistanceField());
}

void Text::SetText(std::string_view text)
{
    _text = text;
}

void Text::SetAlignment(TextAlignment horizontal, VerticalAlignment vertical)
{
    _alignment = horizontal;
    _verticalAlignment = vertical;
}

std::span<const TextLine> Text::ForceLayout()
{
    // The values follow the order of Frame's members. The lines returned belong to _layout and
    // last until it is next updated.
    _layout.Update(_text, {GetNode().Size(), _fontSize, _minFontSize, _lineSpacing, _wrap});
    return _layout.Lines();
}

float Text::FittedFontSize()
{
    ForceLayout();
    return _layout.FontSize();
}

Vec2 Text::PreferredSize()
{
    ForceLayout();
    return _layout.PreferredSize();
}

Ref<Texture> Text::MainTexture() const
{
    return Static<GlyphAtlas>().GetTexture();
}

void Text::FillMesh(Mesh& mesh)
{
    const std::span<const TextLine> lines = ForceLayout();
    const Rectangle rect = GetNode().Rect();
    const float size = _layout.FontSize();
    // Text taller than the rectangle makes the spare room negative, and in the middle it then
    // sticks out equally above and below.
    const float top = rect.Top() - (rect.height - _layout.Extent().y * size) * Share(_verticalAlignment);
    // The first baseline lies 1.3 / 2 + 0.35 = 1 em below the top.
    float baseline = top - (TextLayout::LineHeight / 2 + BaselineDrop) * size;
    for (const TextLine& line : lines) {
        AddLine(mesh, line, {rect.x + (rect.width - line.Width * size) * Share(_alignment), baseline});
        baseline -= TextLayout::LineHeight * _lineSpacing * size;
    }
}

void Text::AddLine(Mesh& mesh, const TextLine& line, Vec2 origin) const
{
    const float size = _layout.FontSize();
    float passed = 0;
    for (const TextLayout::Character& character :
         _layout.Characters().subspan(line.First, line.Last - line.First + 1)) {
        const Vec2 pen(_rightToLeft ? line.Width - passed - character.Advance : passed, 0);
        // Moved on before anything is skipped, so that blank glyphs still take their room.
        passed += character.Advance + character.Kerning;
        Glyph* glyph = character.Shape;
        // Add marks the glyph even when the atlas is full, so it is tried once.
        if (glyph && !glyph->IsInAtlas)
            Static<GlyphAtlas>().Add(*glyph);
        if (!glyph || glyph->Quad.width <= 0 || mesh.Vertices.size() >= MaxVertices)
            continue;
        const Vec2 corner = origin + (pen + glyph->Quad.Min()) * size;
        mesh.AddQuad(Rectangle::FromCorners(corner, corner + glyph->Quad.Size() * size), GetColor(), glyph->Uv);
    }
}
