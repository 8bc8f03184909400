/*
 * Turns a sprite or a plain colour into quads, in a layout chosen by the image type. FillMesh
 * first rules out what should not show, then hands over to one of the Add methods or adds a single
 * quad. Positions and texture coordinates are cut by the same fractions in bars, sweeps and tiles,
 * so the picture is revealed or repeated, not squeezed. AddSlices and AddTiles read the sprite
 * without checking it, so they rely on FillMesh having done so.
 */
#include "engine/canvas/Image.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/FieldList.h"

namespace {

// Bounds the quads of a tiled image to 100 along either axis, hence 10,000 in total.
constexpr float MaxTilesAcross = 100;

// The four lines that cut one axis into a border, a middle and a border. Borders that do not fit shrink together.
std::array<float, 4> SliceLines(float start, float length, float first, float second)
{
    // Borders of 12 and 8 in a length of 10 give a fit of 0.5, so the lines lie at 0, 6, 6 and 10
    // from the start and the middle vanishes. Taking the length as at least 0 here keeps the
    // divisor above 0.
    const float fit = first + second > std::max(length, 0.f) ? length / (first + second) : 1;
    return {start, start + first * fit, start + length - second * fit, start + length};
}

// Where a ray from the middle of the unit square leaves it.
Vec2 OnUnitSquare(float degrees)
{
    const Vec2 ray = Direction(Radians(degrees));
    // Scaling by the larger component brings the ray to the nearest side: 0 degrees gives (1,
    // 0.5), and 45 degrees gives the corner (1, 1).
    return Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

float DegreesOf(FillOrigin side)
{
    // Angles grow counter-clockwise from the right; the last case is the bottom.
    return side == FillOrigin::Right ? 0 : side == FillOrigin::Top ? 90 : side == FillOrigin::Left ? 180 : 270;
}

Rectangle PartOf(const Rectangle& whole, Vec2 from, Vec2 to)
{
    return Rectangle::FromCorners(whole.PointAt(from), whole.PointAt(to));
}

} // namespace

static void ReadField(const FieldValue& value, ImageType& field)
{
    // The choice is cast straight to the enum, so the names must stay in the order of its values.
    // The same holds for the two readers below.
    field = static_cast<ImageType>(ReadChoice(value, {"Simple", "Sliced", "Tiled", "Filled"}));
}

static void ReadField(const FieldValue& value, FillMethod& field)
{
    field = static_cast<FillMethod>(ReadChoice(value, {"Horizontal", "Radial"}));
}

static void ReadField(const FieldValue& value, FillOrigin& field)
{
    field = static_cast<FillOrigin>(ReadChoice(value, {"Left", "Right", "Bottom", "Top"}));
}

void Image::ListFields(FieldList& fields)
{
    Graphic::ListFields(fields);
    fields.Add("_sprite", _sprite);
    fields.Add("_type", _type);
    fields.Add("_preserveAspect", _preserveAspect);
    fields.Add("_fillMethod", _fillMethod);
    fields.Add("_fillOrigin", _fillOrigin);
    fields.Add("_fillClockwise", _fillClockwise);
    fields.Add("_fillAmount", _fillAmount);
    fields.Add("_pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
}

void Image::ShowSprite(Ref<Sprite> sprite)
{
    _sprite = sprite;
    SetEnabled(sprite != nullptr);
}

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise)
{
    _type = ImageType::Filled;
    _fillMethod = method;
    _fillOrigin = origin;
    _fillClockwise = clockwise;
}

Ref<Texture> Image::MainTexture() const
{
    return _sprite ? _sprite->GetTexture() : nullptr;
}

bool Image::IsOpaque() const
{
    // A filled image counts as see-through even at a full amount.
    if (GetColor().a < 1 || GetMaterial() || _type == ImageType::Filled)
        return false;
    // With its aspect preserved the sprite may leave part of the rectangle bare, so it makes no
    // promise then.
    return !_sprite || (!_preserveAspect && MainTexture() && MainTexture()->IsOpaque());
}

void Image::FillMesh(Mesh& mesh)
{
    // A picture that is gone leaves a gap, which is less startling than a white block.
    const bool hasLostPicture = _sprite.Id() != ObjectId{} && !MainTexture();
    // Past this point a live sprite also has a texture, which AddSlices and AddTiles need for its
    // size.
    if (hasLostPicture || GetColor().a <= 0)
        return;
    const Rectangle uv = _sprite ? _sprite->UvRect() : Rectangle{0, 0, 1, 1};
    // A fill amount of 1 or more falls through to the plain quad at the end, as do sliced and
    // tiled images without a sprite.
    if (_type == ImageType::Filled && _fillAmount < 1)
        _fillMethod == FillMethod::Horizontal ? AddBar(mesh, uv) : AddSweep(mesh, uv);
    else if (_type == ImageType::Sliced && _sprite)
        AddSlices(mesh);
    else if (_type == ImageType::Tiled && _sprite)
        AddTiles(mesh);
    else
        mesh.AddQuad(FittedRect(), GetColor(), uv);
}

Rectangle Image::FittedRect() const
{
    const Rectangle rect = GetNode().Rect();
    if (!_preserveAspect || !_sprite)
        return rect;
    // Takes the greatest height at which the width still fits: in 200 by 100, an aspect of 4 gives
    // min(100, 50) = 50.
    const Vec2 size = _sprite->SizeForHeight(std::min(rect.height, rect.width / _sprite->Aspect()));
    // The pivot is the origin of the node's own space, so a size of 100 by 100 with the pivot
    // (0.5, 0) spans -50 to 50 across and 0 to 100 up.
    const Vec2 min = -GetNode().Pivot() * size;
    return Rectangle::FromCorners(min, min + size);
}

float Image::UnitsPerPixel() const
{
    // The floor of 0.01 prevents a division by zero, and so limits a pixel to 100 units.
    return 1 / std::max(_sprite->PixelsPerUnit() * _pixelsPerUnitMultiplier, 0.01f);
}

void Image::AddSlices(Mesh& mesh) const
{
    const Rectangle rect = GetNode().Rect();
    const Rectangle uv = _sprite->UvRect();
    const Vec4 border = _sprite->Border() * UnitsPerPixel();
    // Borders run left, bottom, right, top. They are in pixels, so dividing by the texture's size
    // makes them texture coordinates: 16 of 256 pixels is 0.0625.
    const Vec4 uvBorder = _sprite->Border() / Vec4(MainTexture()->Size(), MainTexture()->Size());
    const auto xs = SliceLines(rect.x, rect.width, border.x, border.z);
    const auto ys = SliceLines(rect.y, rect.height, border.y, border.w);
    const auto us = SliceLines(uv.x, uv.width, uvBorder.x, uvBorder.z);
    const auto vs = SliceLines(uv.y, uv.height, uvBorder.y, uvBorder.w);
    const auto corner = [&](int x, int y) { return Mesh::Vertex{{xs[x], ys[y]}, GetColor(), {us[x], vs[y]}}; };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            mesh.AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
}

// Each tile is a quad of its own, from the bottom left on, so that the sprite may lie in an atlas.
void Image::AddTiles(Mesh& mesh) const
{
    const Rectangle rect = GetNode().Rect();
    if (!(rect.width > 0 && rect.height > 0))
        return;
    const Vec2 natural = _sprite->Size() * UnitsPerPixel();
    // The counts may be fractions: 250 units with tiles of 100 make 2.5. Where the cap applies,
    // the tiles stretch to cover the rectangle, because corner divides by the count.
    const Vec2 tiles{std::min(MaxTilesAcross, rect.width / natural.x),
                     std::min(MaxTilesAcross, rect.height / natural.y)};
    // Half a texel in, so that the atlas's gaps do not show at the seams.
    const Vec2 inset = 0.5f / MainTexture()->Size();
    const Rectangle uv = Rectangle::FromCorners(_sprite->UvRect().Min() + inset, _sprite->UvRect().Max() - inset);
    const auto corner = [&](Vec2 tile, Vec2 within) {
        return Mesh::Vertex{rect.PointAt((tile + within) / tiles), GetColor(), uv.PointAt(within)};
    };
    for (Vec2 tile(0); tile.y < tiles.y; ++tile.y)
        for (tile.x = 0; tile.x < tiles.x; ++tile.x) {
            // The last tile of a row or column is cut, not squeezed: with 2.5 across, the third
            // shows its left half.
            const Vec2 shown{std::min(tiles.x - tile.x, 1.f), std::min(tiles.y - tile.y, 1.f)};
            mesh.AddQuad(corner(tile, {0, 0}), corner(tile, {0, shown.y}), corner(tile, shown),
                         corner(tile, {shown.x, 0}));
        }
}

void Image::AddBar(Mesh& mesh, const Rectangle& uv) const
{
    // The amount is clamped again because a value read through ListFields does not pass through
    // SetFillAmount.
    const float amount = Clamp01(_fillAmount);
    // An amount of 0.25 from the right covers 0.75 to 1; any other origin fills from the left.
    const Vec2 from{_fillOrigin == FillOrigin::Right ? 1 - amount : 0, 0};
    const Vec2 to{from.x + amount, 1};
    mesh.AddQuad(PartOf(FittedRect(), from, to), GetColor(), PartOf(uv, from, to));
}

// A fan around the middle, with a spoke at every eighth of the circle, since the corners lie there.
// That of a ring has more spokes, and reaches only from its hole to just beyond its rim.
void Image::AddSweep(Mesh& mesh, const Rectangle& uv) const
{
    const Rectangle rect = FittedRect();
    const auto vertex = [&](Vec2 at) { return Mesh::Vertex{rect.PointAt(at), GetColor(), uv.PointAt(at)}; };
    const auto spoke = [&](float turned, float radius) {
        const Vec2 edge = OnUnitSquare(DegreesOf(_fillOrigin) + (_fillClockwise ? -turned : turned));
        return vertex(MoveTowards(Vec2(0.5f), edge, radius));
    };
    const bool isRing = _ringHole > 0;
    const float step = isRing ? 15 : 45;
    const float inner = _ringHole / 2;
    // A radius of 1 reaches past the corners, at about 0.71, so MoveTowards stops at the square's
    // edge. For a ring, a 15-degree chord between points at 0.52 dips to about 0.516, still
    // outside the rim at 0.5.
    const float outer = isRing ? 0.52f : 1;
    const float sweep = 360 * _fillAmount;
    for (float from = 0; from < sweep; from += step) {
        // The last step is cut to the sweep: an amount of 0.3 is 108 degrees, with spokes at 0,
        // 45, 90 and 108. Without a hole the inner corners coincide at the middle, leaving
        // triangles.
        const float to = std::min(from + step, sweep);
        mesh.AddQuad(spoke(from, inner), spoke(from, outer), spoke(to, outer), spoke(to, inner));
    }
}
