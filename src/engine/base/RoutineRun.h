#pragma once

#include "engine/base/Routine.h"

#include <cstdint>
#include <optional>

// One started routine together with the chain of routines that it awaits.
// Nested routines are resumed from a loop here, since the browser's compiler cannot hand control from frame to frame.
class RoutineRun final : public Object {
public:
    RoutineRun(Routine routine, ObjectId owner);

    ObjectId Owner() const { return _owner; }
    bool HasEnded() const { return _ended; }
    bool IsDue(bool endOfFrame) const;

    // Runs to the next wait or to the end.
    void Resume();
    void Stop();

    void Enter(Routine::Frame nested);
    void Wait(RoutineWait wait);

private:
    void LeaveInnermost();

    std::optional<Routine> _outermost;
    Routine::Frame _innermost;
    ObjectId _owner;
    std::optional<RoutineWait::Kind> _waitingFor;
    std::int64_t _waitFrame = 0;
    double _dueTime = 0;
    bool _executing = false;
    bool _ended = false;
};
