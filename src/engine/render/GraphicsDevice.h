#pragma once

#include "engine/base/Rectangle.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>

class Material;

// A vertex as the GPU takes it: in the target's -1..1, with a premultiplied colour.
struct GpuVertex {
    Vec2 Position;
    Vec2 Uv;
    std::array<std::uint8_t, 4> Tint{255, 255, 255, 255};
};

// How a run of triangles is drawn.
struct DrawState {
    // Null draws plain colour.
    Texture* Picture = nullptr;
    // Null multiplies the picture by the colour.
    const Material* Look = nullptr;
    int Pass = 0;
    bool Blended = true;
    bool DrawnSmall = false;
    // In the target's pixels.
    std::optional<Rectangle> Scissor;
    // The triangles are faded by this texture's alpha. Its bottom left lies at MaskOrigin in the target.
    Texture* Mask = nullptr;
    Vec2 MaskOrigin{0};
};

// The renderer's hold on the GL context: its buffers, its target and its draw calls. It is private to the renderer.
// Between the renderer's operations the target is always the screen.
class GraphicsDevice {
public:
    ~GraphicsDevice();

    // Has the platform make its context first, if this is the first drawing.
    static GraphicsDevice& Get();
    // The platform's number for the context that was used last. GL objects of any other are gone.
    static int Context();

    void TargetScreen();
    void TargetTexture(unsigned handle, int width, int height);
    // Shifts what is drawn so that this pixel of the screen lands on the target's bottom left.
    void ViewScreenFrom(Vec2 origin);
    void Clear(float alpha);
    void CopyScreenToTarget(int width, int height);
    // With straight alpha.
    Pixels ReadScreen(int width, int height);
    // With straight alpha. The target stays as it was. Each of these makes the CPU wait until the GPU has drawn all
    // that came before, so they are counted.
    Pixels ReadTexture(unsigned handle, int width, int height);

    void Upload(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices);
    void Draw(const DrawState& state, std::size_t firstIndex, std::size_t indexCount);

    std::int64_t DrawCallCount() const { return _drawCalls; }
    std::int64_t ReadBackCount() const { return _readBacks; }

private:
    void CreateObjects();
    static Pixels ReadFramebuffer(int width, int height);
    Shader& ShaderFor(const DrawState& state);

    Shader _plain{"Plain", "vec4 Pass0() { return Tint; }"};
    Shader _textured{"Textured", "vec4 Pass0() { return texture(_MainTex, Uv) * Tint; }"};
    // Leaning to the larger mip level keeps a shrunken picture crisp.
    Shader _shrunken{"Shrunken", "vec4 Pass0() { return texture(_MainTex, Uv, -0.4) * Tint; }"};
    int _context = 0;
    unsigned _vertexArray = 0;
    std::array<unsigned, 2> _buffers{};
    unsigned _framebuffer = 0;
    unsigned _readFramebuffer = 0;
    std::int64_t _drawCalls = 0;
    std::int64_t _readBacks = 0;
};
