#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class Material;
class Texture;
struct Mesh;

// The base of everything that the canvas draws and that pointers can hit. A subclass fills a mesh at every drawing.
class Graphic : public Component {
public:
    void ListFields(FieldList& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Fades the drawn result without touching the colour.
    float RenderAlpha() const { return _renderAlpha; }
    void SetRenderAlpha(float alpha) { _renderAlpha = alpha; }
    // A hit target catches pointers anywhere in its rectangle, even where it is transparent.
    bool IsHitTarget() const { return _hitTarget; }
    void SetHitTarget(bool hitTarget) { _hitTarget = hitTarget; }
    Ref<Material> GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = material; }

    // Null draws plain colour.
    virtual Ref<Texture> MainTexture() const { return nullptr; }
    // The mesh arrives empty. The canvas applies the render alpha and the groups' alpha; the colour is the graphic's
    // job.
    virtual void FillMesh(Mesh& mesh) = 0;
    // True promises that the mesh hides all of the node's rectangle, so that what lies beneath need not be drawn.
    virtual bool IsOpaque() const { return false; }

protected:
    Graphic() : Component(CanvasRole::Drawable) {}

    // The picture begins to be decoded, since it will likely be drawn soon.
    void OnEnable() override;

private:
    Color _color;
    float _renderAlpha = 1;
    bool _hitTarget = true;
    Ref<Material> _material;
};
