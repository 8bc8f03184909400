/*
 * Measures the active children, then places them one after another along the axis and aligns them
 * across it. MeasureChildren also refits and may stretch the children, so it has to run before
 * their sizes are read.
 */
#include "engine/canvas/StackLayout.h"

#include "engine/scene/FieldList.h"

void StackLayout::ListFields(FieldList& fields)
{
    fields.Add("_axis", _axis);
    fields.Add("_spacing", _spacing);
    fields.Add("_padding", _padding);
    fields.Add("_alignment", _alignment);
    fields.Add("_stretchAcross", _stretchAcross);
}

Vec2 StackLayout::PreferredSize()
{
    return MeasureChildren() + Vec2(_padding.x + _padding.z, _padding.y + _padding.w);
}

void StackLayout::UpdateLayout()
{
    // The node's own size comes first, because Room is taken from it.
    ContentSizeFitter::Refit(GetNode());
    const Vec2 total = MeasureChildren();
    const Rectangle room = Room();
    const bool isRow = _axis == Axis::Horizontal;
    const float start = Along(_axis, room.Min() + (room.Size() - total) * _alignment);
    float passed = 0;
    for (const auto& child : GetNode().Children()) {
        if (!child->IsActive())
            continue;
        const Vec2 size = child->Size();
        // Heights count upwards, so a column is filled from its top. Children 40 and 50 high with
        // a spacing of 10 make a total of 100 and start at 60 and 0.
        const float along = start + (isRow ? passed : total.y - passed - size.y);
        const float across = Across(_axis, room.Min() + (room.Size() - size) * _alignment);
        // Both distances are to the child's low corner, while its position is that of its pivot.
        child->SetLocalPosition(OnAxis(_axis, along, across) + size * child->Pivot());
        passed += Along(_axis, size) + _spacing;
    }
}

Rectangle StackLayout::Room() const
{
    const Rectangle rect = GetNode().Rect();
    return Rectangle::FromCorners(rect.Min() + Vec2(_padding.x, _padding.y), rect.Max() - Vec2(_padding.z, _padding.w));
}

Vec2 StackLayout::MeasureChildren()
{
    // One spacing less than nothing, since n children have n - 1 gaps. Without children it stays
    // negative, and the result is raised to 0.
    float along = -_spacing;
    float across = 0;
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        if (!child.IsActive())
            continue;
        // Stretched before the refit, so that a fitter works with the new width or height.
        if (_stretchAcross)
            child.SetSize(OnAxis(_axis, Along(_axis, child.Size()), Across(_axis, Room().Size())));
        ContentSizeFitter::Refit(child);
        along += Along(_axis, child.Size()) + _spacing;
        across = std::max(across, Across(_axis, child.Size()));
    }
    return OnAxis(_axis, std::max(along, 0.f), across);
}
