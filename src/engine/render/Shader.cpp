/*
 * Builds GPU programs from a shader's fragment source and makes them current for a drawing. Load
 * keeps one shader for each name. Use asks ProgramFor for the variant that fits the pass and the
 * mask, then fills in the uniforms that the linked program reports, from the draw state or its
 * material. Programs are shared through CompileOnce by their full source, while each shader
 * remembers pointers to its own. Both caches are tied to the graphics context and are emptied when
 * it changes.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/storage/Resources.h"

#include <GLES3/gl3.h>

#include <unordered_map>
#include <utility>

// A Handle of 0 marks a program that did not link. Error gathers the messages of both stages, and
// may hold text even when linking succeeded.
struct Shader::Program {
    struct Uniform {
        std::string Name;
        GLint Location;
        GLenum Type;
    };

    GLuint Handle = 0;
    std::string Error;
    std::vector<Uniform> Uniforms;
};

namespace {

constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
out vec2 Uv;
out vec4 Tint;
void main() { Uv = uv; Tint = tint; gl_Position = vec4(position, 0.0, 1.0); }
)";

// The version has to come first in the source, so the string starts with it. The #line makes
// messages count from the first line of the shader's own file.
constexpr const char* Preamble = R"(#version 300 es
precision highp float;
in vec2 Uv;
in vec4 Tint;
out vec4 result;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _MaskTex;
uniform vec2 _MaskOrigin;
#line 1
)";

// Reads one mask texel for each pixel, unfiltered: a fragment at x 10.5 with the mask's origin at
// 8 takes texel 2. All four channels are scaled, as premultiplied alpha requires.
constexpr const char* MaskFactor = " * texelFetch(_MaskTex, ivec2(gl_FragCoord.xy - _MaskOrigin), 0).a";

struct LoadedShaders {
    std::unordered_map<std::string, std::shared_ptr<Shader>> ByName;
};

void AttachStage(Shader::Program& program, GLenum type, const char* source)
{
    const GLuint stage = glCreateShader(type);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    std::array<char, 400> messages{};
    glGetShaderInfoLog(stage, messages.size(), nullptr, messages.data());
    program.Error += messages.data();
    glAttachShader(program.Handle, stage);
    // An attached stage is only marked for deletion here, and goes with its program.
    glDeleteShader(stage);
}

void ListUniforms(Shader::Program& program)
{
    GLint count = 0;
    // Uniforms that the linked program does not use are not active, so Use spends no texture unit
    // or call on them.
    glGetProgramiv(program.Handle, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Handle, i, name.size(), nullptr, &size, &type, name.data());
        program.Uniforms.push_back({name.data(), glGetUniformLocation(program.Handle, name.data()), type});
    }
}

Shader::Program Compile(const std::string& fragmentSource)
{
    Shader::Program program;
    program.Handle = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, VertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    glLinkProgram(program.Handle);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Handle, GL_LINK_STATUS, &linked);
    if (linked)
        ListUniforms(program);
    else
        glDeleteProgram(std::exchange(program.Handle, 0));
    return program;
}

// Programs belong to their context and go with it, so an engine that starts again on the same one finds them ready.
const Shader::Program& CompileOnce(const std::string& fragmentSource)
{
    static std::unordered_map<std::string, Shader::Program> programs;
    static int context = 0;
    // The exchange stores the new context and yields the old one for the comparison. The old
    // handles are dropped without being deleted, since they went with their context.
    if (std::exchange(context, GraphicsDevice::Context()) != GraphicsDevice::Context())
        programs.clear();
    const auto found = programs.find(fragmentSource);
    // Failed programs are kept too, so they are not compiled again in this context. References
    // into an unordered_map survive later insertions, which lets shaders hold pointers to the
    // entries.
    return found != programs.end() ? found->second : programs[fragmentSource] = Compile(fragmentSource);
}

Vec4 ValueOf(const std::string& name, const DrawState& state)
{
    if (name == "_MaskOrigin")
        return {state.MaskOrigin, 0, 0};
    // A picture of 256 x 128 gives (1/256, 1/128, 256, 128).
    if (name == "_MainTex_TexelSize" && state.Picture)
        return {1.f / state.Picture->Size(), state.Picture->Size()};
    return state.Look ? state.Look->GetVector(name) : Vec4(0);
}

void BindTexture(const std::string& name, const DrawState& state, int unit)
{
    const bool isMain = name == "_MainTex";
    Texture* texture = isMain ? state.Picture : name == "_MaskTex" ? state.Mask : state.Look->GetTexture(name).Get();
    // Smaller levels are considered for the main picture alone; other textures are bound at full
    // size.
    if (texture)
        return texture->Bind(unit, isMain && state.DrawnSmall);
    // Clears the unit, so that a texture left by an earlier drawing is not sampled.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void SetNumbers(const Shader::Program::Uniform& uniform, Vec4 value)
{
    if (uniform.Type == GL_FLOAT)
        glUniform1f(uniform.Location, value.x);
    else if (uniform.Type == GL_FLOAT_VEC2)
        glUniform2f(uniform.Location, value.x, value.y);
    else
        glUniform4f(uniform.Location, value.x, value.y, value.z, value.w);
}

} // namespace

std::shared_ptr<Shader> Shader::Load(const std::string& name)
{
    std::shared_ptr<Shader>& shader = Static<LoadedShaders>().ByName[name];
    // A source that cannot be read leaves a null entry, so the next Load tries again.
    if (!shader)
        if (const auto source = Resources::Read("Shaders/" + name + ".glsl"))
            shader = std::make_shared<Shader>(name, std::string(AsText(*source)));
    return shader;
}

const Shader::Program& Shader::ProgramFor(int pass, bool masked)
{
    // Must come before the lookup, since CompileOnce destroys the programs of the old context and
    // these pointers would dangle.
    if (std::exchange(_context, GraphicsDevice::Context()) != GraphicsDevice::Context())
        _programs.fill(nullptr);
    // Each pass has a plain and a masked slot: pass 1 with a mask is slot 3. Pass 4 would be slot
    // 8, past the end, and at() throws.
    const Program*& program = _programs.at(pass * 2 + masked);
    if (!program) {
        program = &CompileOnce(fmt::format("{}{}\nvoid main() {{ result = Pass{}(){}; }}\n", Preamble, _source, pass,
                                           masked ? MaskFactor : ""));
        if (!program->Handle)
            Log::Warning("Pass {} of the shader {} does not compile: {}", pass, _name,
                         program->Error.substr(0, program->Error.find('\n')));
    }
    return *program;
}

bool Shader::Use(const DrawState& state)
{
    const Program& program = ProgramFor(state.Pass, state.Mask != nullptr);
    if (!program.Handle)
        return false;
    glUseProgram(program.Handle);
    int unit = 0;
    for (const Program::Uniform& uniform : program.Uniforms) {
        if (uniform.Type == GL_SAMPLER_2D) {
            BindTexture(uniform.Name, state, unit);
            // Samplers take units from 0 upwards in the order listed; numbers take none.
            glUniform1i(uniform.Location, unit++);
        } else {
            SetNumbers(uniform, ValueOf(uniform.Name, state));
        }
    }
    return true;
}
