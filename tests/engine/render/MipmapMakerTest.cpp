/*
 * Checks how a renderer and vendor name pair is sorted into Cpu or Gpu, and how a written override
 * is parsed into one of these kinds, nothing or an exception.
 */
#include "engine/render/MipmapMaker.h"

#include <gtest/gtest.h>

namespace {

using Kind = MipmapMaker::Kind;

TEST(MipmapMaker, SoftwareRenderersAreKnownByTheirNamesAndAnyOtherIsAGpu)
{
    const struct {
        const char* Renderer;
        const char* Vendor;
        Kind Expected;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa", Kind::Cpu},
        {"softpipe", "Mesa", Kind::Cpu},
        {"Software Rasterizer", "Mesa Project", Kind::Cpu},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)",
         "Google Inc. (Google)", Kind::Cpu},
        {"Microsoft Basic Render Driver", "Microsoft Corporation", Kind::Cpu},
        {"Mali-G78", "ARM", Kind::Gpu},
        {"Adreno (TM) 650", "Qualcomm", Kind::Gpu},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Intel", Kind::Gpu},
        // What a browser says when it hides the device.
        {"WebKit WebGL", "WebKit", Kind::Gpu},
        {"", "", Kind::Gpu},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so the renderer name is printed to tell
    // which row failed.
    for (const auto& each : cases)
        EXPECT_EQ(MipmapMaker::ForDriver(each.Renderer, each.Vendor), each.Expected) << each.Renderer;
}

TEST(MipmapMaker, AForcedChoiceIsNamedOrLeftEmpty)
{
    EXPECT_EQ(MipmapMaker::Parse("cpu"), Kind::Cpu);
    EXPECT_EQ(MipmapMaker::Parse("gpu"), Kind::Gpu);
    EXPECT_EQ(MipmapMaker::Parse(""), std::nullopt);
    // Parsing is case-sensitive, and an unknown word throws instead of passing for the empty
    // string, which means no forced choice.
    EXPECT_THROW(MipmapMaker::Parse("GPU"), std::invalid_argument);
}

} // namespace
