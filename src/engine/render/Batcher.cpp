/*
 * Collects the meshes of a frame and draws them in as few calls as their order on the screen
 * allows. Begin empties the lists; Add and AddMask turn meshes into pieces, ranges of indices with
 * a state, and Place joins pieces into batches. Draw then uploads everything, fills the mask
 * textures and draws the batches. A Window carries the clip and the mask under which later meshes
 * are drawn. Draw changes the positions in place, so each frame needs its own Begin.
 */
#include "engine/render/Batcher.h"

#include "engine/platform/Screen.h"

#include <utility>

namespace {

// How far back a piece looks for a batch to join.
constexpr int MaxBatchesPassed = 12;
// Plain bilinear filtering is sound up to about this many texels to a pixel.
constexpr float MaxTexelsPerPixel = 3.5f;

std::uint8_t ToByte(float channel)
{
    // Rounds to the nearest: 0.5 gives 128. Negative values and NaN fail the comparison and give
    // 0.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

float Span(Vec2 a, Vec2 b, Vec2 c)
{
    // Twice the triangle's area. The factor does no harm, as these areas are only tested for being
    // normal or compared with each other.
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Empty when they do not overlap, or when a side is not a number.
Rectangle Intersection(const Rectangle& a, const Rectangle& b)
{
    return a.Overlaps(b) ? Rectangle::FromCorners(a.Nearest(b.Min()), a.Nearest(b.Max())) : Rectangle{};
}

Rectangle ToWholePixels(const Rectangle& rect)
{
    return Rectangle::FromCorners({std::round(rect.x), std::round(rect.y)},
                                  {std::round(rect.Right()), std::round(rect.Top())});
}

// Few sizes, so that a mask that moves or grows finds its texture in the pool again.
int CoverageSide(float pixels)
{
    constexpr int Step = 128;
    // 100 pixels give a side of 128, and 128 or 200 give 256. Beyond the largest texture side the
    // result is capped.
    return std::min((RoundToInt(pixels) / Step + 1) * Step, Pixels::MaxSide);
}

bool CanShareACall(const DrawState& a, const DrawState& b)
{
    // DrawnSmall is left out because Place merges it, and the mask because Place compares it by
    // its number.
    return a.Picture == b.Picture && a.Look == b.Look && a.Pass == b.Pass && a.Blended == b.Blended &&
           a.Scissor == b.Scissor;
}

} // namespace

Batcher::Window Batcher::Begin()
{
    _screen = Rectangle::FromCorners({0, 0}, {Screen::Width(), Screen::Height()});
    // This marks the screen as covered, so the flag must be reset after it.
    DropAllBeneath();
    _screenIsCovered = false;
    return {_screen};
}

void Batcher::DropAllBeneath()
{
    // Masks go too, so a window that AddMask returned earlier must not be used after this.
    _vertices.clear();
    _indices.clear();
    _pieces.clear();
    _batches.clear();
    _masks.clear();
    _screenIsCovered = true;
}

void Batcher::Add(const Mesh& mesh, const Affine& toScreen, const Paint& paint, const Window& window)
{
    // The sections share one set of vertices, added once.
    const std::uint32_t firstVertex = AddVertices(mesh, toScreen, paint.Alpha);
    const std::size_t piecesBefore = _pieces.size();
    const std::size_t count = mesh.Sections.size();
    for (std::size_t i = 0; i < std::max<std::size_t>(count, 1); ++i) {
        // A mesh without sections is treated as a single one over all its indices.
        const Mesh::Section section = count > 0 ? mesh.Sections[i] : Mesh::Section{};
        const std::size_t end = i + 1 < count ? mesh.Sections[i + 1].FirstIndex : mesh.Indices.size();
        const auto indices = std::span(mesh.Indices).subspan(section.FirstIndex, end - section.FirstIndex);
        if (std::optional<Piece> piece = MakePiece(indices, firstVertex, paint, window)) {
            piece->State.Pass = section.Pass;
            // Being marked opaque is not enough: a faded or masked piece lets what lies beneath
            // show through.
            piece->State.Blended = !(paint.Opaque || section.Opaque) || paint.Alpha < 1 || window.Mask != NoMask;
            Place(*piece);
        }
    }
    // No index refers to the new vertices, so they can be taken back.
    if (_pieces.size() == piecesBefore)
        _vertices.resize(firstVertex);
}

Batcher::Window Batcher::AddMask(const Mesh& mesh, const Affine& toScreen, const Paint& paint, const Window& window)
{
    const std::uint32_t firstVertex = AddVertices(mesh, toScreen, 1);
    for (std::size_t i = firstVertex; i < _vertices.size(); ++i)
        _vertices[i].Tint.fill(255);
    std::optional<Piece> shape = MakePiece(mesh.Indices, firstVertex, paint, window);
    if (!shape)
        return {};
    // The margin keeps the rounding from cutting the edge: a right side at 10.4 would round to 10,
    // but grown it reaches 11.
    shape->Bounds = Clipped(window, shape->Bounds.Grown(1)).Clip;
    _masks.push_back({*shape});
    // The shape may itself lie under an earlier mask. That one has a lower number, so drawing
    // masks in order has it ready in time.
    return {shape->Bounds, static_cast<int>(_masks.size()) - 1};
}

Batcher::Window Batcher::Clipped(const Window& window, const Rectangle& clip)
{
    return {ToWholePixels(Intersection(window.Clip, clip)), window.Mask};
}

// Positions stay in pixels until the frame is drawn.
std::uint32_t Batcher::AddVertices(const Mesh& mesh, const Affine& toScreen, float alpha)
{
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Mesh::Vertex& vertex : mesh.Vertices) {
        const Color tint = vertex.Tint;
        // Colours are premultiplied: red 1 with tint alpha 0.5 and paint alpha 0.5 is stored as
        // 64, and so is its alpha.
        const float a = Clamp01(tint.a) * alpha;
        _vertices.push_back({toScreen.Point(vertex.Position),
                             vertex.Uv,
                             {ToByte(tint.r * a), ToByte(tint.g * a), ToByte(tint.b * a), ToByte(a)}});
    }
    return first;
}

// Keeps the triangles that can be seen. Nothing when there are none.
std::optional<Batcher::Piece> Batcher::MakePiece(std::span<const std::uint16_t> indices, std::uint32_t firstVertex,
                                                 const Paint& paint, const Window& window)
{
    Piece piece{.State = {paint.Picture, paint.Look}, .Mask = window.Mask, .FirstIndex = _indices.size()};
    float pixelArea = 0;
    float uvArea = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const GpuVertex& a = _vertices.at(firstVertex + indices[i]);
        const GpuVertex& b = _vertices.at(firstVertex + indices[i + 1]);
        const GpuVertex& c = _vertices.at(firstVertex + indices[i + 2]);
        const float area = Span(a.Position, b.Position, c.Position);
        const Rectangle bounds = Rectangle{a.Position.x, a.Position.y}.Including(b.Position).Including(c.Position);
        // Skips triangles that are wholly transparent, outside the clip, or without a usable area,
        // which includes NaN and infinity.
        if ((a.Tint[3] | b.Tint[3] | c.Tint[3]) == 0 || !std::isnormal(area) || !bounds.Overlaps(window.Clip))
            continue;
        // Each kept triangle has a positive area, so a sum of zero marks the first one, and after
        // the loop that there was none.
        piece.Bounds = pixelArea == 0 ? bounds : piece.Bounds.Including(bounds.Min()).Including(bounds.Max());
        pixelArea += area;
        uvArea += Span(a.Uv, b.Uv, c.Uv);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            _indices.push_back(firstVertex + indices[corner]);
    }
    if (pixelArea == 0)
        return std::nullopt;

    piece.IndexCount = _indices.size() - piece.FirstIndex;
    piece.Bounds = Intersection(window.Clip, piece.Bounds);
    // Pieces with the whole screen as their clip keep the default scissor, and so can share a
    // call.
    if (window.Clip != _screen)
        piece.State.Scissor = window.Clip;
    if (paint.Picture)
        piece.State.DrawnSmall =
            uvArea * paint.Picture->Size().x * paint.Picture->Size().y > pixelArea * MaxTexelsPerPixel;
    return piece;
}

void Batcher::Place(const Piece& piece)
{
    const int index = static_cast<int>(_pieces.size());
    _pieces.push_back(piece);
    const int last = static_cast<int>(_batches.size()) - 1;
    // Joining an older batch draws the piece before the batches in between, so the search ends at
    // the first one that it overlaps. Overlap within the joined batch is harmless, since its
    // pieces keep their order.
    for (int i = last; i >= std::max(last - MaxBatchesPassed, 0); --i) {
        Batch& batch = _batches[i];
        if (CanShareACall(batch.All.State, piece.State) && batch.All.Mask == piece.Mask) {
            // One piece drawn small is enough to mark the whole batch.
            batch.All.State.DrawnSmall |= piece.State.DrawnSmall;
            batch.All.Bounds = batch.All.Bounds.Including(piece.Bounds.Min()).Including(piece.Bounds.Max());
            // Links the former last piece to the new one and makes the new one the last.
            _pieces[std::exchange(batch.LastPiece, index)].NextInBatch = index;
            return;
        }
        if (Overlaps(batch, piece.Bounds))
            break;
    }
    _batches.push_back({piece, index, index});
}

bool Batcher::Overlaps(const Batch& batch, const Rectangle& bounds) const
{
    // The common bounds rule out most cases cheaply, but can span gaps, so the pieces themselves
    // decide.
    if (batch.All.Bounds.Overlaps(bounds))
        for (int i = batch.FirstPiece; i >= 0; i = _pieces[i].NextInBatch)
            if (_pieces[i].Bounds.Overlaps(bounds))
                return true;
    return false;
}

// Copies the indices of each batch of several pieces to the end of the list, where they follow each other.
void Batcher::GatherIndices()
{
    for (Batch& batch : _batches) {
        // The indices of a single piece already lie together.
        if (batch.FirstPiece == batch.LastPiece)
            continue;
        batch.All.FirstIndex = _indices.size();
        for (int i = batch.FirstPiece; i >= 0; i = _pieces[i].NextInBatch)
            for (std::size_t k = 0; k < _pieces[i].IndexCount; ++k)
                _indices.push_back(_indices[_pieces[i].FirstIndex + k]);
        batch.All.IndexCount = _indices.size() - batch.All.FirstIndex;
    }
}

// The pictures of the frame are decoded together, on as many threads as there are, as far as memory allows.
void Batcher::ExpectPictures()
{
    const std::size_t count = _masks.size() + _batches.size();
    // Counts through masks and then batches, as Draw does: with 2 masks, 3 stands for the second
    // batch. A refused picture keeps its place and is asked for again after the next draw.
    for (; _expected < count; ++_expected) {
        const DrawState& state =
            _expected < _masks.size() ? _masks[_expected].Shape.State : _batches[_expected - _masks.size()].All.State;
        if (state.Picture && !state.Picture->Expect(state.DrawnSmall))
            return;
    }
}

void Batcher::Draw()
{
    _expected = 0;
    ExpectPictures();
    GatherIndices();
    for (GpuVertex& vertex : _vertices)
        vertex.Position = vertex.Position * 2.f / _screen.Size() - 1.f;

    GraphicsDevice& device = GraphicsDevice::Get();
    device.Upload(_vertices, _indices);
    // Batches sample the masks, so these are filled before the screen becomes the target.
    for (MaskShape& mask : _masks) {
        DrawMask(device, mask);
        ExpectPictures();
    }
    device.TargetScreen();
    // The clear is saved when the first batch will cover everything.
    if (!CoverCanBeDrawn())
        device.Clear(1);
    for (const Batch& batch : _batches) {
        DrawPiece(device, batch.All, {0, 0});
        ExpectPictures();
    }
    // Lets go of the coverage textures before the temporaries are trimmed.
    _masks.clear();
    RenderTexture::TrimTemporaries();
    Texture::ForgetUndrawn();
}

// A picture shows itself to be damaged only when it is decoded.
bool Batcher::CoverCanBeDrawn() const
{
    // After DropAllBeneath the next visible piece starts the first batch, so the cover is at the
    // front.
    if (!_screenIsCovered || _batches.empty())
        return false;
    Texture* picture = _batches.front().All.State.Picture;
    return !picture || picture->Prepare();
}

void Batcher::DrawMask(GraphicsDevice& device, MaskShape& mask)
{
    const Rectangle bounds = mask.Shape.Bounds;
    mask.Coverage = RenderTexture::GetTemporary(CoverageSide(bounds.width), CoverageSide(bounds.height));
    mask.Coverage->BindAsTarget();
    device.Clear(0);
    // Puts the mask's lower corner at the texture's origin, so the scissor below starts at 0 as
    // well.
    device.ViewScreenFrom(bounds.Min());
    mask.Shape.State.Scissor = Rectangle{0, 0, bounds.width, bounds.height};
    DrawPiece(device, mask.Shape, bounds.Min());
}

void Batcher::DrawPiece(GraphicsDevice& device, const Piece& piece, Vec2 targetOrigin)
{
    DrawState state = piece.State;
    if (piece.Mask != NoMask) {
        state.Mask = _masks[piece.Mask].Coverage.get();
        // Relative to the current target: a mask at x 300, drawn into a texture that begins at
        // 250, starts at 50.
        state.MaskOrigin = _masks[piece.Mask].Shape.Bounds.Min() - targetOrigin;
    }
    device.Draw(state, piece.FirstIndex, piece.IndexCount);
}
