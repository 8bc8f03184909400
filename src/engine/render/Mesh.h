#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Rectangle.h"

#include <cstdint>
#include <vector>

// The triangles of one graphic, in its node's own space.
struct Mesh {
    struct Vertex {
        Vec2 Position;
        Color Tint;
        Vec2 Uv;
    };

    // The triangles from here to the next section are drawn with this pass of the graphic's material.
    struct Section {
        std::size_t FirstIndex = 0;
        int Pass = 0;
        // The pass gives every pixel full alpha, so that nothing needs blending.
        bool Opaque = false;
    };

    static constexpr std::size_t MaxVertices = 65536;

    std::vector<Vertex> Vertices;
    std::vector<std::uint16_t> Indices;
    // Empty for a mesh that is drawn with the first pass alone.
    std::vector<Section> Sections;

    void Clear();
    void BeginSection(int pass, bool opaque) { Sections.push_back({Indices.size(), pass, opaque}); }

    // Corners in the order bottom left, top left, top right, bottom right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddQuad(const Rectangle& rect, Color tint, const Rectangle& uv = {0, 0, 1, 1});

    // If the mesh is one rectangle that comes out at a slant on the screen, has its edges fade over the width of a
    // pixel, and answers true. A picture brings its own smooth edges, but plain colour would show steps.
    bool SmoothSlantedQuad(const Affine& toScreen);
};
