#pragma once

#include <array>
#include <memory>
#include <string>

struct DrawState;

// Fragment code with a function for each pass (docs/shaders.md has the convention). A pass is compiled when it is
// first drawn with; one that does not compile is reported once and draws nothing.
class Shader {
public:
    static constexpr int MaxPasses = 4;

    Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}

    // Shaders/NAME.glsl, or null.
    static std::shared_ptr<Shader> Load(const std::string& name);

    // The shader has declared that an opaque picture comes out of it opaque.
    bool KeepsOpaque() const { return _source.find("#define KEEPS_OPAQUE") != std::string::npos; }

    // Makes the state's pass current, with its textures and its material's values.
    bool Use(const DrawState& state);

    struct Program;

private:
    const Program& ProgramFor(int pass, bool masked);

    std::string _name;
    std::string _source;
    std::array<const Program*, MaxPasses * 2> _programs{};
    int _context = 0;
};
