#pragma once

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

    std::vector<Vertex> Vertices;
    std::vector<std::uint16_t> Indices;

    // Corners in the order bottom left, top left, top right, bottom right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddQuad(const Rectangle& rect, Color tint, const Rectangle& uv = {0, 0, 1, 1});
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
};
