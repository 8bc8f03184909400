#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rectangle.h"
#include "engine/render/Texture.h"

// A named rectangle of a texture. It knows its size whether or not the texture has been decoded.
class Sprite final : public Object {
public:
    // The rectangle and the border (left, bottom, right, top) are in pixels.
    Sprite(std::string name, Ref<Texture> texture, Rectangle rect, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 1,
           Vec4 border = Vec4(0));

    // A plain sprite of the content, or null.
    static Ref<Sprite> Load(const std::string& name);

    const std::string& Name() const { return _name; }
    Ref<Texture> GetTexture() const { return _texture; }
    Rectangle Rect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    float Aspect() const { return _rect.height > 0 ? _rect.width / _rect.height : 1; }
    // The sprite's shape at a given width, height or longer side.
    Vec2 SizeForWidth(float width) const { return {width, width / Aspect()}; }
    Vec2 SizeForHeight(float height) const { return {height * Aspect(), height}; }
    Vec2 SizeInSquare(float side) const { return Aspect() > 1 ? SizeForWidth(side) : SizeForHeight(side); }
    Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vec4 Border() const { return _border; }
    // What the content build measured, for a plain sprite.
    std::optional<Color> DominantColor() const { return _dominantColor; }
    // The sprite's rectangle in texture coordinates.
    Rectangle UvRect() const;

private:
    friend class SpriteLibrary;

    std::string _name;
    Ref<Texture> _texture;
    Rectangle _rect;
    Vec2 _pivot;
    float _pixelsPerUnit;
    Vec4 _border;
    std::optional<Color> _dominantColor;
};
