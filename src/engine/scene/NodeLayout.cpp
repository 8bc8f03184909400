// The rectangle and the transform of a node.
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    RefreshSize();
}

void Node::SetSizeDelta(Vec2 sizeDelta)
{
    _sizeDelta = sizeDelta;
    RefreshSize();
}

// In an anchor span of 200, offsets of 10 and -30 make a size of 160, since the delta is their
// difference, -40. The position goes first, so that components told of the new size find it in
// place.
void Node::SetOffsets(Vec2 min, Vec2 max)
{
    _position = min + (max - min) * _pivot;
    SetSizeDelta(max - min);
}

void Node::Stretch(float inset)
{
    // Set directly rather than through SetAnchors, so that children and components hear of one new
    // size and not of a passing one as well.
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    SetOffsets(Vec2(inset), Vec2(-inset));
}

void Node::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

std::array<Vec2, 4> Node::WorldCorners() const
{
    const Affine toWorld = ToWorld();
    const Rectangle rect = Rect();
    return {toWorld.Point(rect.Min()), toWorld.Point({rect.x, rect.Top()}), toWorld.Point(rect.Max()),
            toWorld.Point({rect.Right(), rect.y})};
}

Affine Node::ToParent() const
{
    const Vec2 turn = _rotation == 0 ? Vec2(1, 0) : Direction(Radians(_rotation));
    return {turn * _scale.x, Vec2(-turn.y, turn.x) * _scale.y, LocalPosition()};
}

Vec2 Node::AnchorSpan() const
{
    return _parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2(0);
}

Vec2 Node::AnchorPoint() const
{
    return _parent ? _parent->Rect().PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2(0);
}

// The loops go by index, because a component that is told may add nodes and components.
void Node::RefreshSize()
{
    const Vec2 size = AnchorSpan() + _sizeDelta;
    // A child with both anchors on one point has no span, so a resized parent leaves its size
    // alone and the spread ends there.
    if (size == _size)
        return;
    _size = size;
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->RefreshSize();
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component& component = *_components[i]; component._liveIndex != Component::NotLive)
            CallLogged([&] { component.OnRectResized(); });
}
