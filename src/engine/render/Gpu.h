#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

// Work on whole textures, done at once. Each call leaves the render target as it found it.
class Gpu {
public:
    // Replaces the target's contents with the source, scaled to fit and, if given, drawn through a pass of the
    // material.
    static void Blit(Texture& source, RenderTexture& target, const Material* material = nullptr, int pass = 0);
    // The finished picture of this frame. Only a routine resumed by EndOfFrame finds it there.
    static void CaptureScreen(RenderTexture& target);
    static Pixels ReadScreen();
    // Returns when everything that was drawn is finished. For measuring.
    static void Finish();
    // Since the engine started.
    static std::int64_t DrawCallCount();
    // Since the engine started, the picture work that the main thread did itself or waited for, each of which holds
    // up the frame: decodes begun and waited for at once, levels made or waited for, and textures read back into main
    // memory, for which the CPU waits for the GPU. The screen's pictures are not counted.
    static std::int64_t PictureWorkCount();

    static constexpr bool TextureCoordinatesStartAtTop = false;
};
