#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

// Renders an item's silhouette with its outline and halo into a texture, for the cell that waits for the item.
// The silhouette is blurred at half size, across and then upwards, and the last pass cuts the outline out of that
// field.
class OutlineBaker {
public:
    static void Setup(std::unique_ptr<Material> outlineMaterial);

    // An outline is baked once and kept, so it waits until its picture can be drawn small smoothly, which may take a
    // frame or two while the decoding threads make its levels.
    static bool CanBake(const Sprite& sprite);

    // `size` is the view's and `standard` the scene's standard item size, in canvas units. The result is to be drawn
    // `padScale` times as large as the view. Null for a view without area, and when there is no material.
    static std::unique_ptr<RenderTexture> Bake(const Sprite& sprite, Vec2 size, float standard, float pixelsPerUnit,
                                               Color fill, Vec2& padScale);
    // How far the halo reaches past the item, in canvas units; 0 without a material.
    static float HaloWidth(float standard);
    static void Release(std::unique_ptr<RenderTexture>& texture) { texture.reset(); }
};
