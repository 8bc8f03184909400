#pragma once

#include "engine/render/Texture.h"

// A texture to draw into: 8-bit RGBA, bilinear and clamped.
class RenderTexture final : public Texture {
public:
    struct GiveBack {
        void operator()(RenderTexture* texture) const;
    };
    // Borrowed from a pool, to which it returns by itself.
    using Temporary = std::unique_ptr<RenderTexture, GiveBack>;

    RenderTexture(std::string name, int width, int height);

    static Temporary GetTemporary(int width, int height);

    // False once the platform has discarded the contents; drawing into the texture creates it again.
    bool IsCreated() const;
    Pixels ReadPixels() const;
};
