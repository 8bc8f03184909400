#pragma once

#include "engine/base/Ref.h"
#include "engine/canvas/PointerEvent.h"

class Node;

// One finger, or the mouse, from its press to its release, and the nodes that it tells along the way.
// Any of them may hide or destroy anything when told; a handler that is no longer active hears nothing more.
class Pointer {
public:
    // In canvas units.
    static constexpr float DragThreshold = 14;

    Pointer(int id, Vec2 position);

    int Id() const { return _event.PointerId; }

    void Press();
    void MoveTo(Vec2 position);
    void Release();
    // Ends the press without a click, as if the pointer had slid off before it lifted.
    void Cancel();

    static void TurnWheel(Vec2 position, Vec2 notches);

private:
    void BeginDrag();
    void LeavePressed();
    bool IsOverPressed() const;

    PointerEvent _event;
    Ref<Node> _pressed;
    Ref<Node> _dragged;
    bool _hasLeftPressed = false;
};
