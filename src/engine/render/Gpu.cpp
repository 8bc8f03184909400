/*
 * Carries out blits, screen copies and read-backs through the shared GraphicsDevice, and adds up
 * its counters. Work that draws into a texture binds it first and ends with TargetScreen, so later
 * drawing lands on the screen again.
 */
#include "engine/render/Gpu.h"

#include "engine/platform/Screen.h"
#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl3.h>

void Gpu::Blit(Texture& source, RenderTexture& target, const Material* material, int pass)
{
    const GpuVertex corners[] = {{{-1, -1}, {0, 0}}, {{-1, 1}, {0, 1}}, {{1, 1}, {1, 1}}, {{1, -1}, {1, 0}}};
    const std::uint32_t indices[] = {0, 1, 2, 2, 3, 0};
    // A material may pick any part of the source, so the two sizes say nothing about how small it is drawn.
    const bool drawnSmall = material || source.Width() / 3 >= target.Width();

    GraphicsDevice& device = GraphicsDevice::Get();
    target.BindAsTarget();
    device.Clear(0);
    // The device has one pair of buffers, so this replaces whatever was uploaded before.
    device.Upload(corners, indices);
    device.Draw({.Picture = &source, .Look = material, .Pass = pass, .Blended = false, .DrawnSmall = drawnSmall}, 0, 6);
    device.TargetScreen();
    // The result can be opaque only if the source is and the material's shader, where there is
    // one, keeps it so.
    target.SetOpaque(source.IsOpaque() && (!material || material->GetShader().KeepsOpaque()));
}

void Gpu::CaptureScreen(RenderTexture& target)
{
    GraphicsDevice& device = GraphicsDevice::Get();
    target.BindAsTarget();
    device.CopyScreenToTarget(target.Width(), target.Height());
    device.TargetScreen();
    target.SetOpaque(true);
}

Pixels Gpu::ReadScreen()
{
    return GraphicsDevice::Get().ReadScreen(Screen::Width(), Screen::Height());
}

void Gpu::Finish()
{
    // Called for its side effect: glFinish needs the context that this has the platform provide.
    GraphicsDevice::Get();
    glFinish();
}

std::int64_t Gpu::DrawCallCount()
{
    return GraphicsDevice::Get().DrawCallCount();
}

std::int64_t Gpu::PictureWorkCount()
{
    return Texture::MainThreadWorkCount() + GraphicsDevice::Get().ReadBackCount();
}
