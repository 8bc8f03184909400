/*
 * Turns waits and touches into single frames of whatever engine a subclass runs. Every touch goes
 * through Send, which queues the event before it runs the frame, so time passes with each one and
 * a tap takes two frames.
 */
#include "playtest/Driver.h"

#include "engine/platform/Screen.h"

#include <stdexcept>

using EventKind = PlatformEvent::Kind;

void Driver::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        RunFrame();
}

int Driver::FramesIn(Seconds time) const
{
    // Rounds up to whole frames. The small subtraction keeps a quotient like 30.0000000001 at 30
    // instead of 31.
    return static_cast<int>(std::ceil(time.count() / FrameSeconds() - 1e-6));
}

bool Driver::WaitUntil(const Condition& condition, Seconds limit)
{
    // The condition is checked before the first frame and after each one: with frames of 0.25 s
    // and a limit of 0.5 s, three checks and two frames.
    for (double waited = 0; !condition(); waited += FrameSeconds()) {
        if (waited >= limit.count())
            return false;
        Step();
    }
    return true;
}

void Driver::WaitFor(std::string_view what, const Condition& condition, Seconds limit)
{
    if (!WaitUntil(condition, limit))
        throw std::runtime_error("Waited in vain for " + std::string(what));
}

void Driver::Send(const PlatformEvent& event)
{
    Queue(event);
    Step();
}

void Driver::Press(Vec2 position, int pointer)
{
    Send({EventKind::PointerDown, pointer, position * Screen::ScaleFactor()});
}

void Driver::Move(Vec2 position, int pointer)
{
    Send({EventKind::PointerMove, pointer, position * Screen::ScaleFactor()});
}

void Driver::Release(Vec2 position, int pointer)
{
    Send({EventKind::PointerUp, pointer, position * Screen::ScaleFactor()});
}

void Driver::Tap(Vec2 position, int pointer)
{
    Press(position, pointer);
    Release(position, pointer);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames)
{
    Press(from);
    // Starts at 1 because the press was already at the start; the last move lands exactly on the
    // end.
    for (int i = 1; i <= frames; ++i)
        Move(Lerp(from, to, static_cast<float>(i) / frames));
    Release(to);
}

void Driver::PressBack()
{
    Send({EventKind::KeyDown, PlatformEvent::BackKey});
    Send({EventKind::KeyUp, PlatformEvent::BackKey});
}
