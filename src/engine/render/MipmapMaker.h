#pragma once

#include <optional>
#include <string_view>

// Who makes the smaller levels of a picture that is drawn small. A GPU makes them in a moment from what it holds, and
// blends the two nearest. A software renderer would first have to compile a program to make them, and choosing a
// level costs it time at every pixel: there the decoding threads make them, and only the nearest one is sampled.
class MipmapMaker {
public:
    enum class Kind { Cpu, Gpu };

    // As the driver's names suit it, unless a choice has been forced.
    static Kind Current();
    // Until the engine shuts down; null leaves it to the driver again. A picture keeps the levels that it has.
    static void Force(std::optional<Kind> kind);
    // "cpu", "gpu", or empty for the driver's choice. Throws on anything else.
    static std::optional<Kind> Parse(std::string_view name);
    // Software rasterizers say what they are. A browser may hide both names, and it then draws on a GPU.
    static Kind ForDriver(std::string_view renderer, std::string_view vendor);
};
