/*
 * Turns the platform's events into held keys, per-frame values and calls on a Pointer for each
 * press. Process resets the per-frame values, then handles the events in order, so handlers run in
 * the midst of it and see the state as of their event. A Pointer lives in the shared state from
 * its press until Lift removes it.
 */
#include "engine/canvas/Input.h"

#include "engine/base/Lists.h"
#include "engine/base/Static.h"
#include "engine/canvas/Pointer.h"
#include "engine/platform/Screen.h"

#include <vector>

namespace {

using Kind = PlatformEvent::Kind;

struct InputState {
    InputState() { Pointers.reserve(10); }

    std::vector<Pointer> Pointers;
    std::vector<int> Keys;
    Vec2 MousePosition{0};
    Vec2 Wheel{0};
    bool BackPressed = false;
};

InputState& State()
{
    return Static<InputState>();
}

Pointer* FindPointer(int id)
{
    return FindIf(State().Pointers, [=](const Pointer& pointer) { return pointer.Id() == id; });
}

// The pointer no longer counts as down by the time its handlers hear of it.
void Lift(int id, void (Pointer::*how)())
{
    // The pointer is copied out before it is erased, since erasing invalidates what FindPointer
    // returned.
    if (const Pointer* found = FindPointer(id)) {
        Pointer lifted = *found;
        std::erase_if(State().Pointers, [=](const Pointer& pointer) { return pointer.Id() == id; });
        (lifted.*how)();
    }
}

void Move(int id, Vec2 position)
{
    // The mouse is followed even with no button held, because a turn of the wheel goes to whatever
    // lies under it.
    if (id == PlatformEvent::MouseId)
        State().MousePosition = position;
    if (Pointer* pointer = FindPointer(id))
        pointer->MoveTo(position);
}

void Press(int id, Vec2 position)
{
    Lift(id, &Pointer::Cancel); // in case its last release went missing
    Move(id, position);
    State().Pointers.emplace_back(id, position).Press();
}

void PressKey(int key)
{
    // Repeated key-downs of a held key stop here, so holding Back reports one press.
    if (Contains(State().Keys, key))
        return;
    State().Keys.push_back(key);
    State().BackPressed |= key == PlatformEvent::BackKey;
}

void LetGoOfEverything()
{
    // Lift erases from the list, so this takes the front one until none is left, rather than
    // iterating.
    while (!State().Pointers.empty())
        Lift(State().Pointers.front().Id(), &Pointer::Cancel);
    State().Keys.clear();
}

void Handle(const PlatformEvent& event)
{
    // Positions become canvas units here: 1200 pixels at a scale of 2 are 600. The wheel case uses
    // the raw value, which counts notches.
    const Vec2 position = event.Position / Screen::ScaleFactor();
    switch (event.Type) {
    case Kind::PointerDown:
        return Press(event.Id, position);
    case Kind::PointerMove:
        return Move(event.Id, position);
    case Kind::PointerUp:
        // Moving first lets Release judge the click, and end a drag, at the final position.
        Move(event.Id, position);
        return Lift(event.Id, &Pointer::Release);
    case Kind::PointerLost:
        return Lift(event.Id, &Pointer::Cancel);
    case Kind::Wheel:
        State().Wheel += event.Position;
        return Pointer::TurnWheel(State().MousePosition, event.Position);
    case Kind::KeyDown:
        return PressKey(event.Id);
    case Kind::KeyUp:
        std::erase(State().Keys, event.Id);
        return;
    case Kind::Paused:
    case Kind::FocusLost:
        return LetGoOfEverything();
    default:
        return;
    }
}

} // namespace

int Input::TouchCount()
{
    // The held mouse is in the same list, so it is taken off.
    return CountOf(State().Pointers) - (IsMouseHeld() ? 1 : 0);
}

bool Input::IsMouseHeld()
{
    return FindPointer(PlatformEvent::MouseId) != nullptr;
}

bool Input::IsAnyKeyHeld()
{
    return !State().Keys.empty();
}

bool Input::WasBackPressed()
{
    return State().BackPressed;
}

Vec2 Input::WheelDelta()
{
    return State().Wheel;
}

void Input::Process(std::span<const PlatformEvent> events)
{
    // Back stays reported for the whole frame even if its release is in the same batch. Wheel
    // turns within a batch add up.
    State().BackPressed = false;
    State().Wheel = Vec2(0);
    for (const PlatformEvent& event : events)
        Handle(event);
}
