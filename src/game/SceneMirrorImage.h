#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

// Shows a picture as a rounded card with a shadow, on a darker, blurred mirror image of itself that reaches one
// picture further on every side. As a frame it draws only the surroundings, over a stage that is the card.
// Backdrops of one picture share its blurred copy, and a few unused copies are kept for scenes that come again.
class SceneMirrorImage final : public Graphic {
public:
    // The parent's rectangle is the picture's.
    static SceneMirrorImage& Build(Node& parent, int sibling, Ref<Texture> picture);
    // The card ends at `cardTop`, a fraction of the picture's height.
    static SceneMirrorImage& BuildFrame(Node& parent, Ref<Texture> picture, float cardTop);

    ~SceneMirrorImage() override;

    Ref<RenderTexture> BlurredCopy() const { return _heavy; }

    Ref<Texture> MainTexture() const override { return _picture; }
    void FillMesh(Mesh& mesh) override;
    bool IsOpaque() const override;

private:
    static SceneMirrorImage& Add(Node& parent, Ref<Texture> picture);

    void Show(Ref<Texture> picture);
    void Bake();
    void ReleaseTexture();
    bool IsFrame() const { return _hole.width > 0; }
    void AddPatch(Mesh& mesh, const Rectangle& patch) const;
    void AddRing(Mesh& mesh, const Rectangle& outer, const Rectangle& inner) const;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { ReleaseTexture(); }

    Ref<Texture> _picture;
    std::unique_ptr<Material> _card;
    Ref<RenderTexture> _heavy;
    // Both in fractions of the picture.
    Rectangle _cardRect{0, 0, 1, 1};
    Rectangle _hole;
};
