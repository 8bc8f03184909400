/*
 * Builds quads as indexed triangles and gives slanted ones a soft edge. Both AddQuad forms end in
 * Append, which numbers the new corners after the vertices already there. SmoothSlantedQuad relies
 * on the corner order that AddQuad lays down.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace {

void Append(Mesh& mesh, std::initializer_list<Mesh::Vertex> vertices, std::initializer_list<int> corners)
{
    const std::size_t first = mesh.Vertices.size();
    // Indices have 16 bits, so 65535 is the last vertex they can reach. Checking before inserting
    // leaves the mesh unchanged when this throws.
    if (first + vertices.size() > Mesh::MaxVertices)
        throw std::length_error("A mesh has too many vertices");
    mesh.Vertices.insert(mesh.Vertices.end(), vertices);
    for (const int corner : corners)
        mesh.Indices.push_back(static_cast<std::uint16_t>(first + corner));
}

// Less than this, in pixels, is the rounding error of a right angle.
bool IsSlanted(Vec2 edge)
{
    return std::min(std::abs(edge.x), std::abs(edge.y)) > 0.01f;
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

bool Mesh::SmoothSlantedQuad(const Affine& toScreen)
{
    if (Vertices.size() != 4 || !Sections.empty())
        return false;
    const Vec2 across = Vertices[3].Position - Vertices[0].Position;
    const Vec2 up = Vertices[1].Position - Vertices[0].Position;
    if (!IsSlanted(toScreen.Vector(across)) && !IsSlanted(toScreen.Vector(up)))
        return false;
    const Vec2 pixels(Length(toScreen.Vector(across)), Length(toScreen.Vector(up)));
    // Written as a negation so that NaN is refused along with zero; both would spoil the divisions
    // below.
    if (!(pixels.x > 0 && pixels.y > 0))
        return false;

    // A line thinner than a pixel is drawn a pixel wide, and that much fainter.
    const Vec2 drawn(std::max(pixels.x, 1.f), std::max(pixels.y, 1.f));
    const Vec2 middle = Vertices[0].Position + (across + up) / 2.f;
    // Maps offsets in screen pixels, measured from the middle along the two edges, back to the
    // mesh's space.
    const Affine fromPixels{across / pixels.x, up / pixels.y, middle};
    const Vec2 sides[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // Pulls each corner in by half a pixel and adds a clear one half a pixel out. A side of 10
    // pixels becomes solid to 4.5 from the middle and fades out at 5.5. A side of 0.25 is drawn as
    // 1, with alpha times 0.25.
    for (int i = 0; i < 4; ++i) {
        Vertices[i].Position = fromPixels.Point(sides[i] * (drawn - 1.f) / 2.f);
        Vertices[i].Tint.a *= pixels.x / drawn.x * pixels.y / drawn.y;
        Vertices.push_back({fromPixels.Point(sides[i] * (drawn + 1.f) / 2.f), Color::Clear, Vertices[i].Uv});
        const int next = (i + 1) % 4;
        // Joins this edge's inner corners to the clear ones, which sit four places later in the
        // list.
        for (const int corner : {i, i + 4, next + 4, next + 4, next, i})
            Indices.push_back(static_cast<std::uint16_t>(corner));
    }
    return true;
}
