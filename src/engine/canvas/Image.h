#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

enum class ImageType { Simple, Sliced, Tiled, Filled };
// A radial fill sweeps the full circle, starting at its origin's side.
enum class FillMethod { Horizontal, Radial };
enum class FillOrigin { Left, Right, Bottom, Top };

// Draws a sprite in its node's rectangle, or plain colour when it has none.
class Image : public Graphic {
public:
    void ListFields(FieldList& fields) override;

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    // Shows the sprite, and is enabled exactly when there is one.
    void ShowSprite(Ref<Sprite> sprite);
    void SetType(ImageType type) { _type = type; }
    // Fits the sprite into the rectangle, towards the pivot, in place of stretching it.
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Makes this a filled image.
    void SetFill(FillMethod method, FillOrigin origin, bool clockwise = true);
    // Says that the picture is a ring with a hole of this share of its width, which a radial fill then need not draw.
    void SetRingHole(float share) { _ringHole = share; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    // Above 1 it shrinks the borders of a sliced image and the tiles of a tiled one.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier; }

    Ref<Texture> MainTexture() const override;
    void FillMesh(Mesh& mesh) override;
    bool IsOpaque() const override;

private:
    Rectangle FittedRect() const;
    float UnitsPerPixel() const;
    void AddSlices(Mesh& mesh) const;
    void AddTiles(Mesh& mesh) const;
    void AddBar(Mesh& mesh, const Rectangle& uv) const;
    void AddSweep(Mesh& mesh, const Rectangle& uv) const;

    Ref<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    float _ringHole = 0;
    float _pixelsPerUnitMultiplier = 1;
};
