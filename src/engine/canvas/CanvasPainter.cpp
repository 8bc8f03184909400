/*
 * Walks the node tree from the root and hands the meshes of its graphics to the batcher, which
 * draws them once the walk is over. Each visit first works out what the node's components do to
 * it, then paints the node, then narrows the window for its children. Transform, alpha and window
 * are passed down by value, so a change reaches a node's subtree and not its siblings.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"

namespace {

// The enabled canvas components of one node.
struct Roles {
    Graphic* Drawn = nullptr;
    const Mask* Masking = nullptr;
    float Alpha = 1;
    bool Clips = false;
    bool IsHidden = false;
};

Roles RolesOf(const Node& node)
{
    Roles roles;
    for (const auto& component : node.Components()) {
        const CanvasRole role = component->Role();
        // A disabled component has no effect, except a layer, which hides the node by being
        // disabled.
        if (!component->IsEnabled())
            roles.IsHidden |= role == CanvasRole::Layer;
        else if (role == CanvasRole::Drawable)
            roles.Drawn = static_cast<Graphic*>(component.get());
        else if (role == CanvasRole::Group)
            roles.Alpha *= Clamp01(static_cast<const CanvasGroup&>(*component).Alpha());
        else if (role == CanvasRole::Mask)
            roles.Masking = static_cast<const Mask*>(component.get());
        else
            roles.Clips |= role == CanvasRole::Clip;
    }
    return roles;
}

// Takes in all four corners, because under a rotation any of them may lie outermost.
Rectangle BoundsOnScreen(const Node& node, const Affine& toScreen)
{
    const Rectangle rect = node.Rect();
    const Vec2 first = toScreen.Point(rect.Min());
    return Rectangle::FromCorners(first, first)
        .Including(toScreen.Point(rect.Max()))
        .Including(toScreen.Point({rect.x, rect.Top()}))
        .Including(toScreen.Point({rect.Right(), rect.y}));
}

} // namespace

void CanvasPainter::Draw(const Node& root)
{
    const float scale = Screen::ScaleFactor();
    const Batcher::Window screen = _batcher.Begin();
    _screen = screen.Clip;
    Visit(root, {{{scale, 0}, {0, scale}}, 1, screen});
    _batcher.Draw();
}

void CanvasPainter::Visit(const Node& node, Setting setting)
{
    const Roles roles = RolesOf(node);
    // Alphas multiply on the way down: a group at 0.5 inside another at 0.5 leaves 0.25. At zero
    // the whole subtree is skipped.
    setting.Alpha *= roles.Alpha;
    if (roles.IsHidden || setting.Alpha <= 0)
        return;
    setting.ToScreen = setting.ToScreen * node.ToParent();

    // A mask that does not show its graphic keeps all of the node's graphics from being painted,
    // though the graphic still shapes the mask below.
    if (!roles.Masking || roles.Masking->ShowsGraphic())
        for (const auto& component : node.Components())
            if (component->Role() == CanvasRole::Drawable && component->IsEnabled())
                CallLogged([&] { Paint(static_cast<Graphic&>(*component), setting); });
    if (node.ChildCount() == 0)
        return;

    // The window is narrowed only after the node's own painting, so a clip or mask limits the
    // children and not the node itself. The clip goes first, so a mask on the same node is made
    // within it.
    if (roles.Clips)
        setting.Window = Batcher::Clipped(setting.Window, BoundsOnScreen(node, setting.ToScreen));
    if (roles.Masking && roles.Drawn)
        CallLogged([&] { setting.Window = MaskWith(*roles.Drawn, setting); });
    if (setting.Window.Clip.width <= 0 || setting.Window.Clip.height <= 0)
        return;
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const Node& child = node.Child(i); child.IsActive())
            Visit(child, setting);
}

void CanvasPainter::Paint(Graphic& graphic, const Setting& setting)
{
    const float alpha = setting.Alpha * Clamp01(graphic.RenderAlpha());
    if (alpha <= 0)
        return;
    // One mesh serves every graphic in turn, so it must be emptied before each fill.
    _mesh.Clear();
    graphic.FillMesh(_mesh);
    if (_mesh.Indices.empty())
        return;
    Batcher::Paint paint{graphic.MainTexture().Get(), graphic.GetMaterial().Get(), alpha, graphic.IsOpaque()};
    // A quad that was smoothed no longer counts as opaque, so it cannot drop what lies beneath it.
    if (!paint.Picture && !paint.Look && _mesh.SmoothSlantedQuad(setting.ToScreen))
        paint.Opaque = false;
    // Comes before Add, so that it concerns only what was added earlier.
    if (paint.Opaque && alpha >= 1 && HidesScreen(graphic.GetNode(), setting))
        _batcher.DropAllBeneath();
    _batcher.Add(_mesh, setting.ToScreen, paint, setting.Window);
}

Batcher::Window CanvasPainter::MaskWith(Graphic& graphic, const Setting& setting)
{
    _mesh.Clear();
    graphic.FillMesh(_mesh);
    return _batcher.AddMask(_mesh, setting.ToScreen, {graphic.MainTexture().Get(), graphic.GetMaterial().Get()},
                            setting.Window);
}

// The bounds of a slanted graphic can cover the screen while the graphic leaves corners bare, and
// a mask can leave parts out, so neither counts as hiding it.
bool CanvasPainter::HidesScreen(const Node& node, const Setting& setting) const
{
    const bool upright = setting.ToScreen.XAxis.y == 0 && setting.ToScreen.YAxis.x == 0;
    if (!upright || setting.Window.Mask != Batcher::NoMask)
        return false;
    return Batcher::Clipped(setting.Window, BoundsOnScreen(node, setting.ToScreen)).Clip == _screen;
}
