#include "engine/render/Mesh.h"

#include <stdexcept>

namespace {

void Append(Mesh& mesh, std::initializer_list<Mesh::Vertex> vertices, std::initializer_list<int> corners)
{
    const std::size_t first = mesh.Vertices.size();
    if (first + vertices.size() > Mesh::MaxVertices)
        throw std::length_error("A mesh has too many vertices");
    mesh.Vertices.insert(mesh.Vertices.end(), vertices);
    for (const int corner : corners)
        mesh.Indices.push_back(static_cast<std::uint16_t>(first + corner));
}

} // namespace

void Mesh::Clear()
{
    Vertices.clear();
    Indices.clear();
    Sections.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    Append(*this, {a, b, c, d}, {0, 1, 2, 2, 3, 0});
}

void Mesh::AddQuad(const Rectangle& rect, Color tint, const Rectangle& uv)
{
    AddQuad({rect.Min(), tint, uv.Min()}, {{rect.x, rect.Top()}, tint, {uv.x, uv.Top()}}, {rect.Max(), tint, uv.Max()},
            {{rect.Right(), rect.y}, tint, {uv.Right(), uv.y}});
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c)
{
    Append(*this, {a, b, c}, {0, 1, 2});
}
