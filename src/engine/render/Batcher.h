#pragma once

#include "engine/base/Affine.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

// Collects the meshes of one frame, back to front, and draws them in few calls. A mesh joins an earlier one that is
// drawn the same way whenever nothing in between overlaps it. Its lists are kept from frame to frame.
class Batcher {
public:
    static constexpr int NoMask = -1;

    // The part of the screen in which a mesh may show.
    struct Window {
        // In whole pixels.
        Rectangle Clip;
        int Mask = NoMask;
    };

    struct Paint {
        Texture* Picture = nullptr;
        const Material* Look = nullptr;
        float Alpha = 1;
        bool Opaque = false;
    };

    // Returns the whole screen.
    Window Begin();
    void Add(const Mesh& mesh, const Affine& toScreen, const Paint& paint, const Window& window);
    // Forgets what was added so far, because something is about to hide the whole screen.
    void DropAllBeneath();
    // Narrows a window to the shape of a mesh, or to a rectangle in pixels.
    Window AddMask(const Mesh& mesh, const Affine& toScreen, const Paint& paint, const Window& window);
    static Window Clipped(const Window& window, const Rectangle& clip);
    void Draw();

private:
    // Triangles that are drawn the same way.
    struct Piece {
        DrawState State;
        int Mask = NoMask;
        Rectangle Bounds;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
        int NextInBatch = -1;
    };

    struct Batch {
        Piece All;
        int FirstPiece = 0;
        int LastPiece = 0;
    };

    // A mask's shape is drawn into a texture of its own before the frame. That gives it a smooth edge, which a
    // stencil would not.
    struct MaskShape {
        Piece Shape;
        RenderTexture::Temporary Coverage;
    };

    std::uint32_t AddVertices(const Mesh& mesh, const Affine& toScreen, float alpha);
    std::optional<Piece> MakePiece(std::span<const std::uint16_t> indices, std::uint32_t firstVertex,
                                   const Paint& paint, const Window& window);
    void Place(const Piece& piece);
    bool Overlaps(const Batch& batch, const Rectangle& bounds) const;
    void ExpectPictures();
    void GatherIndices();
    bool CoverCanBeDrawn() const;
    void DrawMask(GraphicsDevice& device, MaskShape& mask);
    void DrawPiece(GraphicsDevice& device, const Piece& piece, Vec2 targetOrigin);

    Rectangle _screen;
    bool _screenIsCovered = false;
    std::vector<GpuVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Piece> _pieces;
    std::vector<Batch> _batches;
    std::vector<MaskShape> _masks;
    // The masks, then the batches, whose pictures have been expected.
    std::size_t _expected = 0;
};
