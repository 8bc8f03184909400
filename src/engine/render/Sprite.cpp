/*
 * Finds sprites by name in the shared library and turns their pixel rectangles into texture
 * coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Static.h"
#include "engine/render/SpriteLibrary.h"

Sprite::Sprite(std::string name, Ref<Texture> texture, Rectangle rect, Vec2 pivot, float pixelsPerUnit, Vec4 border)
    : _name(std::move(name)), _texture(texture), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit),
      _border(border)
{}

Ref<Sprite> Sprite::Load(const std::string& name)
{
    return Static<SpriteLibrary>().Find(name);
}

Rectangle Sprite::UvRect() const
{
    if (!_texture)
        return {0, 0, 1, 1};
    // On a side of 256 pixels, 64 to 128 becomes 0.25 to 0.5.
    return Rectangle::FromCorners(_rect.Min() / _texture->Size(), _rect.Max() / _texture->Size());
}
