#pragma once

#include "engine/render/Sprite.h"

// The colour that a sprite is mostly made of.
class SpriteColorUtils {
public:
    // The colour that was set or measured beforehand; else it is computed once. Black for a null sprite.
    static Color GetDominantColor(Ref<Sprite> sprite);
    static void SetDominantColor(Ref<Sprite> sprite, Color color);
    // From the pixels. Black, with a warning, when the texture has not kept them.
    static Color ComputeDominantColor(Ref<Sprite> sprite);
    static void Forget(Ref<Sprite> sprite);
};
