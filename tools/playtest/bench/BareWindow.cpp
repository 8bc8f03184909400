/*
 * Draws one small, fixed frame with direct GL calls on an offscreen surface. The constructor first
 * makes the surface, which the GL calls after it need, and then leaves a program, a texture and a
 * blend mode in place, so that DrawFrame has nothing to set up.
 */
#include "playtest/bench/BareWindow.h"

#include "engine/platform/headless/OffscreenGraphics.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

constexpr int TextureSide = 1024;

// The corners come from the vertex number alone, so no vertex buffer is needed. Vertex 1 gets uv
// (1, 0) and position (1, -1), vertex 2 gets (0, 1) and (-1, 1), and the strip of four covers the
// whole view.
constexpr const char* VertexSource = R"(#version 300 es
out vec2 uv;
void main() { uv = vec2(gl_VertexID & 1, gl_VertexID >> 1); gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0); }
)";

constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
in vec2 uv;
out vec4 result;
uniform sampler2D picture;
void main() { result = texture(picture, uv); }
)";

void UseProgram()
{
    const GLuint program = glCreateProgram();
    for (const GLenum type : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint stage = glCreateShader(type);
        glShaderSource(stage, 1, type == GL_VERTEX_SHADER ? &VertexSource : &FragmentSource, nullptr);
        glCompileShader(stage);
        glAttachShader(program, stage);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void UseTexture()
{
    std::vector<std::uint32_t> texels(TextureSide * TextureSide);
    // The million texels differ only in the lower three bytes. The top byte stays 0x80, which on a
    // little-endian machine is the alpha, so blending has to mix in what lies beneath.
    std::iota(texels.begin(), texels.end(), 0x80000000u);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TextureSide, TextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

} // namespace

BareWindow::BareWindow(int width, int height)
{
    OffscreenGraphics::Use(width, height);
    UseProgram();
    UseTexture();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A shader that fails to compile shows up here too: the program then does not link, and
    // glUseProgram raises an error for it.
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("The bare window cannot draw");
}

void BareWindow::DrawFrame()
{
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
}
