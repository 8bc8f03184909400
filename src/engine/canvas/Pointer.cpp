/*
 * Finds the press and drag targets once, at the press, and sends them the later notices through
 * Tell. The two may be different nodes, and a drag can take the press away from a node beneath it.
 * Handlers may change the tree, so targets are held as Refs and tested again before use.
 */
#include "engine/canvas/Pointer.h"

#include "engine/base/Log.h"
#include "engine/canvas/HitTest.h"

namespace {

// The loop goes by index, because a handler may add components.
template <class Handler, class Parameter, class Argument>
void Tell(Ref<Node> node, void (Handler::*notice)(Parameter), const Argument& argument)
{
    // The node and the size are checked again at each step, since the previous handler may have
    // destroyed the one or changed the other.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled())
            CallLogged([&] { (handler->*notice)(argument); });
    }
}

} // namespace

Pointer::Pointer(int id, Vec2 position) : _event{.PointerId = id, .Position = position, .PressPosition = position} {}

void Pointer::Press()
{
    Node* hit = HitTest::TopmostAt(_event.Position);
    // Both targets are looked up before either is told, so a press handler cannot alter who gets
    // the drag.
    _pressed = HitTest::NearestWith<IPressHandler, IClickHandler>(hit);
    _dragged = HitTest::NearestWith<IDragHandler>(hit);
    Tell(_pressed, &IPressHandler::OnPointerDown, _event);
    Tell(_dragged, &IDragHandler::OnDragPossible, _event);
}

void Pointer::MoveTo(Vec2 position)
{
    // Set before the early return, so a release without movement reports a Delta of zero.
    _event.Delta = position - _event.Position;
    if (position == _event.Position)
        return;
    _event.Position = position;
    // The distance is from the press, not the last move: (10, 10) away is 14.1 and starts a drag.
    // OnDrag follows for the same move.
    if (_dragged && !_event.IsDragging && Distance(position, _event.PressPosition) >= DragThreshold)
        BeginDrag();
    if (_event.IsDragging)
        Tell(_dragged, &IDragHandler::OnDrag, _event);
    if (_pressed && !_hasLeftPressed && !IsOverPressed())
        LeavePressed();
}

void Pointer::Release()
{
    // Decided before OnPointerUp, whose handler may hide the node. Having slid off and come back
    // still counts as a click.
    const bool isClick = _pressed && IsOverPressed();
    Tell(_pressed, &IPressHandler::OnPointerUp, _event);
    if (isClick)
        Tell(_pressed, &IClickHandler::OnPointerClick, _event);
    if (_event.IsDragging)
        Tell(_dragged, &IDragHandler::OnEndDrag, _event);
}

void Pointer::Cancel()
{
    _event.Delta = Vec2(0);
    if (!_hasLeftPressed)
        LeavePressed();
    // Emptying _pressed first keeps Release from clicking or sending a second OnPointerUp; it then
    // just ends a drag.
    Tell(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
    Release();
}

void Pointer::TurnWheel(Vec2 position, Vec2 notches)
{
    Tell(HitTest::NearestWith<IWheelHandler>(HitTest::TopmostAt(position)), &IWheelHandler::OnWheel, notches);
}

void Pointer::BeginDrag()
{
    _event.IsDragging = true;
    // A button inside a scrolling list loses its press here, without a click. A press on the
    // dragged node itself, or above it, is kept.
    if (_pressed && _pressed != _dragged && _pressed->IsUnder(*_dragged))
        Tell(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
    Tell(_dragged, &IDragHandler::OnBeginDrag, _event);
}

void Pointer::LeavePressed()
{
    _hasLeftPressed = true;
    Tell(_pressed, &IPressHandler::OnPointerExit, _event);
}

bool Pointer::IsOverPressed() const
{
    const Node* hit = HitTest::TopmostAt(_event.Position);
    // Dereferences _pressed, so callers must check it first.
    return hit && hit->IsUnder(*_pressed);
}
