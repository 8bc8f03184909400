#pragma once

#include "engine/base/Math.h"

// What one finger, or the mouse, just did. Positions are in world space: canvas units from the screen's bottom left.
struct PointerEvent {
    int PointerId = 0;
    Vec2 Position;
    Vec2 PressPosition;
    // Since this pointer's previous event.
    Vec2 Delta;
    // Some drag handler has taken this press.
    bool IsDragging = false;
};

// A press goes to the nearest press or click handler at or above the topmost graphic hit, and its release to the same.
// Every active and enabled handler on that node is told.
class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent&) {}
    // The pressing pointer has slid off the node.
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

// A click follows a release over the node that was pressed, unless a drag of an ancestor took the press.
class IClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

// A drag goes to the nearest drag handler at or above the graphic hit, once the pointer has moved a little.
class IDragHandler {
public:
    // A pointer came down that may go on to drag this. It is told after the press handler.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};
