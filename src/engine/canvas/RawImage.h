#pragma once

#include "engine/canvas/Graphic.h"

// Draws a texture, or a part of one, over its node's rectangle.
class RawImage : public Graphic {
public:
    void ListFields(FieldList& fields) override;

    void SetTexture(Ref<Texture> texture) { _texture = texture; }
    void SetUvRect(const Rectangle& uvRect) { _uvRect = uvRect; }
    const Rectangle& UvRect() const { return _uvRect; }

    Ref<Texture> MainTexture() const override { return _texture; }
    void FillMesh(Mesh& mesh) override;
    bool IsOpaque() const override;

private:
    Ref<Texture> _texture;
    Rectangle _uvRect{0, 0, 1, 1};
};
