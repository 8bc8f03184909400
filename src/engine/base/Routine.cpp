/*
 * Connects awaiting coroutines to the RoutineRun in the caller's promise, which must be set before
 * the first await.
 */
#include "engine/base/Routine.h"

#include "engine/base/RoutineRun.h"

Routine::~Routine()
{
    // A Routine that was moved from holds no frame.
    if (_frame)
        _frame.destroy();
}

void Routine::await_suspend(Frame caller)
{
    _frame.promise().Caller = caller;
    caller.promise().Run->Enter(_frame);
}

void Routine::await_resume() const
{
    // Rethrows in the caller what the awaited routine threw.
    if (_frame && _frame.promise().Error)
        std::rethrow_exception(_frame.promise().Error);
}

void RoutineWait::await_suspend(Routine::Frame waiter) const
{
    waiter.promise().Run->Wait(*this);
}

RoutineHandle::RoutineHandle(RoutineRun& run) : _run(run) {}

RoutineHandle::operator bool() const
{
    return _run && !_run->HasEnded();
}

void RoutineHandle::Stop()
{
    if (_run)
        _run->Stop();
}
