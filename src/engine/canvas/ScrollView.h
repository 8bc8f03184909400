#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Axis.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Component.h"

#include <optional>

// Slides its content along one axis within the content's parent, the viewport. It follows a finger or the wheel,
// glides on after a fling, and stretches and springs back at its ends. Content that is shorter than the viewport
// rests where its pivot says: at the start, in the middle or at the end.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    void ListFields(FieldList& fields) override;

    Node& Content() const { return *_content; }
    void SetContent(Node& content) { _content = content; }
    Node& Viewport() const;

    // How far the content has moved from its start, which is the left or the top.
    float Offset() const { return _offset; }
    // Jumps there, or as near as the ends allow, and stops.
    void SetOffset(float offset);
    // 0 at the start and 1 at the end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Of the content, in units a second.
    Vec2 Velocity() const { return Forward() * _speed; }
    bool IsDragging() const { return _pointerId.has_value(); }

    Event<> PositionChanged;

protected:
    void OnDisable() override;
    void UpdateLayout() override;
    // Brings the content's size up to date.
    virtual void MeasureContent();
    // The content is in its place for this frame.
    virtual void OnContentPlaced() {}
    // Moves by as much as the content has grown before what is in view, without disturbing a drag or a glide.
    void Shift(float distance);
    // After the content has changed its length: comes back within the ends at once, without the spring.
    void KeepWithinEnds();

    Axis _axis = Axis::Vertical;

private:
    void OnDragPossible(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    void MeasureDragSpeed(float dt);
    void Glide(float dt);
    void SpringBack(float dt);
    void PlaceContent();
    Vec2 Forward() const;
    float ViewLength() const;
    float Range() const;
    float Overshoot(float offset) const;
    float PointerOffset(Vec2 point) const;

    Ref<Node> _content;

    float _offset = 0;
    float _speed = 0;
    float _lastFrameOffset = 0;
    float _placedOffset = 0;
    std::optional<int> _pointerId;
    float _grip = 0; // the offset less the dragging pointer's own
};
