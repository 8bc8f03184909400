/*
 * Drives a chain of nested routines from one loop. Enter makes a frame the innermost, Resume runs
 * the innermost until a wait is recorded or the chain ends, and LeaveInnermost returns to the
 * caller's frame. Wait notes the frame and the due time that IsDue later checks.
 */
#include "engine/base/RoutineRun.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace {

// Keeps a wait of a whole number of frames from running one over through rounding.
constexpr double TimeTolerance = 1e-5;

} // namespace

RoutineRun::RoutineRun(Routine routine, ObjectId owner) : _outermost(std::move(routine)), _owner(owner)
{
    _ended = !_outermost->_frame;
    if (!_ended)
        Enter(_outermost->_frame);
}

bool RoutineRun::IsDue(bool endOfFrame) const
{
    using Kind = RoutineWait::Kind;
    if (_ended || _executing)
        return false;
    if (endOfFrame || _waitingFor == Kind::EndOfFrame)
        return endOfFrame && _waitingFor == Kind::EndOfFrame;
    const double now = _waitingFor == Kind::RealSeconds ? Time::ExactRealNow() : Time::ExactNow();
    // The frame check makes even a wait of zero seconds last until the next frame.
    return Time::FrameCount() > _waitFrame && now + TimeTolerance >= _dueTime;
}

void RoutineRun::Resume()
{
    _executing = true;
    _waitingFor.reset();
    while (!_ended && !_waitingFor) {
        // Resuming may put a nested frame in _innermost, so done() is asked of the frame that was
        // resumed.
        Routine::Frame frame = _innermost;
        frame.resume();
        if (frame.done())
            LeaveInnermost();
    }
    _executing = false;
    if (_ended)
        _outermost.reset();
}

void RoutineRun::LeaveInnermost()
{
    const Routine::promise_type& finished = _innermost.promise();
    _innermost = finished.Caller;
    _ended = _ended || !_innermost;
    if (_ended && finished.Error)
        CallLogged([&] { std::rethrow_exception(finished.Error); });
}

void RoutineRun::Stop()
{
    if (std::exchange(_ended, true))
        return;
    // A routine that stops itself is still on the stack here, so Resume frees it once control is
    // back.
    if (!_executing)
        _outermost.reset();
}

void RoutineRun::Enter(Routine::Frame nested)
{
    nested.promise().Run = this;
    _innermost = nested;
}

void RoutineRun::Wait(RoutineWait wait)
{
    _waitingFor = wait.For;
    _waitFrame = Time::FrameCount();
    _dueTime = wait.Seconds + (wait.For == RoutineWait::Kind::RealSeconds ? Time::ExactRealNow() : Time::ExactNow());
}
