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
    bool IsCreated() const { return IsOnGpu(); }
    Pixels ReadPixels() const;

    // For the renderer.
    bool Prepare() override { return IsOnGpu(); }
    void BindAsTarget();
    void SetOpaque(bool opaque) { _opaque = opaque; }
    // Frees the temporaries that have lain idle for a few drawings.
    static void TrimTemporaries();
};
