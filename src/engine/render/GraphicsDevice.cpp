/*
 * Holds the GL state that the renderer draws with and turns a DrawState into GL calls. Get comes
 * first: it asks the platform for the context and builds the framebuffers, vertex array and
 * buffers again whenever the context's number changes. After that a caller picks a target, uploads
 * vertices and indices, and draws runs of those indices. The vertex array and both buffers stay
 * bound throughout, and Upload and Draw rely on that. Reading back uses a second framebuffer, so
 * the target being drawn into is left alone.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/base/Static.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace {

// Kept outside the device so that Context can answer without making a context or the device.
int lastContext = 0;

void SetSwitch(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

// Types other than float are normalized, so a tint byte of 255 reaches the shader as 1.0. The
// offset counts from the start of the buffer bound to GL_ARRAY_BUFFER, which must therefore be
// bound first.
void DescribeAttribute(GLuint index, int count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

// Divides the colour by alpha, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. Alpha 0 would divide by zero and 255 changes nothing, so both are skipped. The limit of 255
// catches a channel greater than its alpha.
void Unpremultiply(Bytes& rgba)
{
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        if (const int alpha = rgba[i + 3]; alpha != 0 && alpha != 255)
            for (std::size_t channel = i; channel < i + 3; ++channel)
                rgba[channel] = static_cast<std::uint8_t>(std::min((rgba[channel] * 255 + alpha / 2) / alpha, 255));
}

} // namespace

GraphicsDevice& GraphicsDevice::Get()
{
    lastContext = Platform::Current().UseGraphics();
    GraphicsDevice& device = Static<GraphicsDevice>();
    // Stores the new number and compares the old one in a single step. The old names are not
    // deleted, because they mean nothing in the new context.
    if (std::exchange(device._context, lastContext) != lastContext)
        device.CreateObjects();
    return device;
}

int GraphicsDevice::Context()
{
    return lastContext;
}

void GraphicsDevice::CreateObjects()
{
    glGenFramebuffers(1, &_framebuffer);
    glGenFramebuffers(1, &_readFramebuffer);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers.data());
    // The vertex array records the index buffer and the attribute layout, so it has to be bound
    // before either is set.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(GpuVertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, Tint));
    // Colours arrive premultiplied, so the source is added as it is and only what lies beneath is
    // scaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows are taken as tightly packed. With GL's default of 4, a one-channel picture 5 pixels
    // wide would be read as if each row took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

GraphicsDevice::~GraphicsDevice()
{
    // Still 0 if no context was ever used, and then there is nothing to delete.
    if (_context == 0)
        return;
    glDeleteBuffers(2, _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteFramebuffers(1, &_readFramebuffer);
}

void GraphicsDevice::TargetScreen()
{
    // An attachment would keep its texture alive after that is deleted.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ViewScreenFrom({0, 0});
}

void GraphicsDevice::TargetTexture(unsigned handle, int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
    glViewport(0, 0, width, height);
}

void GraphicsDevice::ViewScreenFrom(Vec2 origin)
{
    // The viewport keeps the screen's size even for a smaller target, so positions scaled for the
    // screen still fit. An origin of (100, 40) puts its corner at (-100, -40), and screen pixel
    // (100, 40) lands on (0, 0).
    glViewport(-static_cast<int>(origin.x), -static_cast<int>(origin.y), Screen::Width(), Screen::Height());
}

void GraphicsDevice::Clear(float alpha)
{
    // glClear obeys the scissor box, and the last Draw may have left one switched on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::CopyScreenToTarget(int width, int height)
{
    glDisable(GL_SCISSOR_TEST);
    // Reads from the screen while the draw framebuffer stays the texture. The caller's
    // TargetScreen binds both to the screen again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const bool sameSize = width == Screen::Width() && height == Screen::Height();
    glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

Pixels GraphicsDevice::ReadScreen(int width, int height)
{
    return ReadFramebuffer(width, height);
}

// Only the framebuffer that is read from changes, so this may come amid drawing into a texture.
Pixels GraphicsDevice::ReadTexture(unsigned handle, int width, int height)
{
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
    Pixels pixels = ReadFramebuffer(width, height);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    ++_readBacks;
    return pixels;
}

// Of the framebuffer that is read from now.
Pixels GraphicsDevice::ReadFramebuffer(int width, int height)
{
    // The cast comes first so that the product is worked out in std::size_t and not in int.
    Pixels pixels{width, height, Bytes(static_cast<std::size_t>(width) * height * 4)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data.data());
    Unpremultiply(pixels.Data);
    return pixels;
}

void GraphicsDevice::Upload(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices)
{
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

// A material wins over the built-in shaders, even without a picture. DrawnSmall counts only for a
// picture that has no material.
Shader& GraphicsDevice::ShaderFor(const DrawState& state)
{
    if (state.Look)
        return state.Look->GetShader();
    return !state.Picture ? _plain : state.DrawnSmall ? _shrunken : _textured;
}

void GraphicsDevice::Draw(const DrawState& state, std::size_t firstIndex, std::size_t indexCount)
{
    // If either the picture or the shader answers false, nothing is drawn and the call is not
    // counted.
    if ((state.Picture && !state.Picture->Prepare()) || !ShaderFor(state).Use(state))
        return;
    SetSwitch(GL_BLEND, state.Blended);
    SetSwitch(GL_SCISSOR_TEST, state.Scissor.has_value());
    if (const auto& box = state.Scissor)
        glScissor(RoundToInt(box->x), RoundToInt(box->y), RoundToInt(box->width), RoundToInt(box->height));
    // With an index buffer bound, the last argument is an offset in bytes: index 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
    ++_drawCalls;
}
