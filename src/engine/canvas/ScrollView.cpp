/*
 * Keeps the scroll position as one number, the offset, and derives the content's place from it.
 * Each layout measures the content, lets a drag, the spring or the glide act, and then places the
 * content. Drag events only change the offset and show at the next placing, while SetOffset and
 * KeepWithinEnds place at once. The ends depend on the content's size, so measuring has to come
 * before any use of Range or Overshoot.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/base/Easing.h"
#include "engine/base/Time.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float Friction = 2.4f;
constexpr float SpringRate = 16;
constexpr float SpeedFollowRate = 25;
constexpr float RestingSpeed = 8;
constexpr float WheelStep = 120;
constexpr float Stretchiness = 0.5f;

// How far the content follows a pull beyond its end: ever less, and never out of view.
float Stretch(float pull, float view)
{
    // In a view of 100, a pull of 200 gives 200 * 0.5 * 100 / (100 + 100) = 50.
    return pull * Stretchiness * view / (view + std::abs(pull) * Stretchiness);
}

float PullFor(float stretch, float view)
{
    // The inverse of Stretch: 50 in a view of 100 gives back 200. The floor of 1 keeps the divisor
    // above zero when the stretch is as long as the view.
    return stretch * view / (Stretchiness * std::max(view - std::abs(stretch), 1.f));
}

} // namespace

void ScrollView::ListFields(FieldList& fields)
{
    fields.Add("_content", _content);
    fields.Add("_axis", _axis);
}

Node& ScrollView::Viewport() const
{
    return *_content->Parent();
}

void ScrollView::SetOffset(float offset)
{
    MeasureContent();
    _offset = offset - Overshoot(offset);
    _speed = 0;
    // Lets go of the finger too: its further drag events are ignored until a new drag begins.
    _pointerId.reset();
    PlaceContent();
}

float ScrollView::NormalizedPosition() const
{
    return InverseLerp(0, Range(), _offset);
}

void ScrollView::SetNormalizedPosition(float position)
{
    // Range is read before SetOffset does its own measuring, so the size must be up to date here
    // already.
    MeasureContent();
    SetOffset(position * Range());
}

void ScrollView::OnDisable()
{
    _pointerId.reset();
    _speed = 0;
    if (_content)
        _offset -= Overshoot(_offset);
}

void ScrollView::UpdateLayout()
{
    if (!_content)
        return;
    MeasureContent();
    const float dt = std::min(Time::RealDelta(), Time::MaxDelta);
    if (IsDragging())
        MeasureDragSpeed(dt);
    else if (Overshoot(_offset) != 0)
        SpringBack(dt);
    else
        Glide(dt);
    _lastFrameOffset = _offset;
    PlaceContent();
}

void ScrollView::MeasureContent()
{
    ContentSizeFitter::Refit(Content());
}

void ScrollView::Shift(float distance)
{
    // All three move together. The difference that gives the drag speed stays the same, and the
    // next drag event lands on the shifted offset instead of undoing the shift.
    _offset += distance;
    _lastFrameOffset += distance;
    _grip += distance;
}

void ScrollView::KeepWithinEnds()
{
    MeasureContent();
    // Shift, unlike SetOffset, keeps the drag and the speed.
    Shift(-Overshoot(_offset));
    PlaceContent();
}

void ScrollView::OnDragPossible(const PointerEvent&)
{
    // A touch stops a glide, but a second finger does not disturb the speed of a drag under way.
    if (!IsDragging())
        _speed = 0;
}

// The newest finger takes over, so a resting hand never holds the list fast.
void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    _pointerId = event.PointerId;
    const float stretch = Overshoot(_offset);
    // The stretch is turned back into the pull that would cause it, so catching a list in
    // mid-spring does not make it jump. Taking the delta off gives the pointer's place before this
    // event, so the first movement counts.
    _grip = _offset - stretch + PullFor(stretch, ViewLength()) - PointerOffset(event.Position - event.Delta);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (_pointerId != event.PointerId)
        return;
    const float wanted = _grip + PointerOffset(event.Position);
    const float pull = Overshoot(wanted);
    // Here wanted - pull is the nearest offset within the ends, and only the part beyond them is
    // softened.
    _offset = wanted - pull + Stretch(pull, ViewLength());
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    if (_pointerId == event.PointerId)
        _pointerId.reset();
}

void ScrollView::OnWheel(Vec2 notches)
{
    // The stronger direction wins, whatever the list's axis. A notch of +1 in y moves the offset
    // by -120, towards the start.
    const float turn = std::abs(notches.x) > std::abs(notches.y) ? notches.x : -notches.y;
    if (!IsDragging())
        SetOffset(_offset + turn * WheelStep);
}

void ScrollView::MeasureDragSpeed(float dt)
{
    if (dt > 0)
        _speed = Lerp(_speed, (_offset - _lastFrameOffset) / dt, FollowShare(SpeedFollowRate, dt));
}

void ScrollView::Glide(float dt)
{
    _speed = std::abs(_speed) < RestingSpeed ? 0 : _speed * std::exp(-Friction * dt);
    _offset += _speed * dt;
}

// A critically damped spring, solved exactly so that a long frame cannot upset it.
void ScrollView::SpringBack(float dt)
{
    // With an overshoot of 100, no speed and a dt of 1/16, push is 100 and remaining is 200 / e,
    // about 74.
    const float overshoot = Overshoot(_offset);
    const float decay = std::exp(-SpringRate * dt);
    const float push = (_speed + SpringRate * overshoot) * dt;
    const float remaining = (overshoot + push) * decay;
    // Also true once the content has crossed the end, so it stops there and does not swing into
    // the list.
    const bool isBack = remaining * Sign(overshoot) < 0.1f;
    _speed = isBack ? 0 : (_speed - SpringRate * push) * decay;
    _offset = Clamp(_offset, 0.f, Range()) + (isBack ? 0 : remaining);
}

void ScrollView::PlaceContent()
{
    Node& content = Content();
    const Rectangle view = Viewport().Rect();
    const float spare = Along(_axis, view.Size() - content.Size());
    const float pivot = Along(_axis, content.Pivot());
    // The gap between the low edges, left or bottom, of the viewport and the content at rest.
    const float gap = spare > 0 ? spare * pivot : _axis == Axis::Vertical ? spare : 0;
    const float along = Along(_axis, view.Min() + Forward() * _offset) + gap + pivot * Along(_axis, content.Size());
    content.SetLocalPosition(OnAxis(_axis, along, Across(_axis, content.LocalPosition())));
    OnContentPlaced();
    // The placed offset is stored before the event goes out, so a handler that places the content
    // again at the same offset raises nothing more.
    if (std::exchange(_placedOffset, _offset) != _offset)
        PositionChanged.Raise();
}

// The way that the content moves as the offset grows.
Vec2 ScrollView::Forward() const
{
    return _axis == Axis::Horizontal ? Vec2(-1, 0) : Vec2(0, 1);
}

float ScrollView::ViewLength() const
{
    return std::max(Along(_axis, Viewport().Size()), 1.f);
}

float ScrollView::Range() const
{
    return std::max(Along(_axis, Content().Size()) - ViewLength(), 0.f);
}

float ScrollView::Overshoot(float offset) const
{
    // Negative before the start, positive past the end and 0 in between.
    return offset - Clamp(offset, 0.f, Range());
}

float ScrollView::PointerOffset(Vec2 point) const
{
    // Measured along Forward, so that the offset grows by as much as the finger moves that way.
    return Dot(Viewport().InverseTransformPoint(point), Forward());
}
