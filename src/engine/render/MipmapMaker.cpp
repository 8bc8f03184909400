/*
 * Decides whether mip levels come from the CPU or the GPU. A forced choice wins; otherwise the
 * driver's names are searched for those of known software renderers. That answer is remembered
 * together with the context's number and worked out again when the number changes.
 */
#include "engine/render/MipmapMaker.h"

#include "engine/base/Static.h"
#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

namespace {

struct Choice {
    std::optional<MipmapMaker::Kind> Forced;
    // Of the driver whose context had this number.
    int Context = 0;
    MipmapMaker::Kind Driver = MipmapMaker::Kind::Cpu;
};

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char may hold.
std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

std::string_view NameOf(GLenum name)
{
    const GLubyte* text = glGetString(name);
    // glGetString may return null, which must not reach a string_view.
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

MipmapMaker::Kind MipmapMaker::Current()
{
    Choice& choice = Static<Choice>();
    if (choice.Forced)
        return *choice.Forced;
    // Get runs before the names are read, since glGetString needs a current context, and before
    // the number is stored, since it may change it.
    if (choice.Context == 0 || choice.Context != GraphicsDevice::Context()) {
        GraphicsDevice::Get();
        choice.Context = GraphicsDevice::Context();
        choice.Driver = ForDriver(NameOf(GL_RENDERER), NameOf(GL_VENDOR));
    }
    return choice.Driver;
}

void MipmapMaker::Force(std::optional<Kind> kind)
{
    Static<Choice>().Forced = kind;
}

std::optional<MipmapMaker::Kind> MipmapMaker::Parse(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    if (name == "cpu" || name == "gpu")
        return name == "cpu" ? Kind::Cpu : Kind::Gpu;
    throw std::invalid_argument("Mip levels are made by \"cpu\" or \"gpu\", not by \"" + std::string(name) + "\"");
}

MipmapMaker::Kind MipmapMaker::ForDriver(std::string_view renderer, std::string_view vendor)
{
    // Must be in lower case, because the names are lowered before the search. A renderer called
    // "LLVMpipe" thus gives Cpu, and two empty names match nothing and give Gpu.
    static constexpr std::array<std::string_view, 6> Software = {"llvmpipe",    "softpipe", "swrast",
                                                                 "swiftshader", "software", "basic render"};
    const std::string names = Lowered(renderer) + " " + Lowered(vendor);
    const bool software = std::any_of(Software.begin(), Software.end(),
                                      [&](std::string_view word) { return names.find(word) != std::string::npos; });
    return software ? Kind::Cpu : Kind::Gpu;
}
