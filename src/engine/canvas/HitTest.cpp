/*
 * Walks the node tree from the world's root, depth first, and returns the first target that
 * contains the point. A node's components are first boiled down to a Surface, which decides
 * whether its subtree is searched at all. PressTargetAt then climbs from the hit to a node with a
 * press or click handler.
 */
#include "engine/canvas/HitTest.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/World.h"

namespace {

// What a node's components mean to a pointer.
struct Surface {
    bool IsTarget = false;
    bool ClipsChildren = false;
    bool LetsThrough = false;
};

Surface SurfaceOf(const Node& node)
{
    Surface surface;
    for (const auto& component : node.Components()) {
        const bool enabled = component->IsEnabled();
        switch (component->Role()) {
        case CanvasRole::Drawable:
            surface.IsTarget |= enabled && static_cast<Graphic&>(*component).IsHitTarget();
            break;
        case CanvasRole::Group:
            surface.LetsThrough |= enabled && !static_cast<CanvasGroup&>(*component).BlocksHits();
            break;
        case CanvasRole::Layer:
            // A disabled layer takes its whole subtree out of the search, just as a group that
            // does not block hits does.
            surface.LetsThrough |= !enabled;
            break;
        case CanvasRole::Clip:
        case CanvasRole::Mask:
            surface.ClipsChildren |= enabled;
            break;
        case CanvasRole::None:
            break;
        }
    }
    return surface;
}

Node* TopmostUnder(Node& node, Vec2 pointInParent)
{
    if (!node.IsActiveInHierarchy())
        return nullptr;
    const Surface surface = SurfaceOf(node);
    const Affine toParent = node.ToParent();
    // A node scaled to nothing has no inverse transform, so it is skipped along with its children.
    if (surface.LetsThrough || std::abs(toParent.Determinant()) < 1e-10f)
        return nullptr;

    const Vec2 point = toParent.Inverse().Point(pointInParent);
    const bool inside = node.Rect().Contains(point);
    // Later children are drawn on top, so they are asked first. Children may stick out of a parent
    // that does not clip.
    if (inside || !surface.ClipsChildren)
        for (int i = node.ChildCount() - 1; i >= 0; --i)
            if (Node* hit = TopmostUnder(node.Child(i), point))
                return hit;
    return inside && surface.IsTarget ? &node : nullptr;
}

} // namespace

Node* HitTest::TopmostAt(Vec2 point)
{
    return TopmostUnder(World::Root(), point);
}

Node* HitTest::PressTargetAt(Vec2 point)
{
    return NearestWith<IPressHandler, IClickHandler>(TopmostAt(point));
}
