#pragma once

#include "engine/base/Routine.h"

#include <memory>
#include <vector>

// Holds the running routines and resumes them, in the order they were started, when their waits are over.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(const Object& owner, Routine routine);
    void StopAllOf(const Object& owner);

    // The frame loop's two turns for routines: after Update, and after the drawing.
    void ResumeDue() { Resume(false); }
    void ResumeEndOfFrame() { Resume(true); }
    bool IsEndOfFrameAwaited() const;

private:
    void Resume(bool endOfFrame);

    std::vector<std::unique_ptr<RoutineRun>> _runs;
};
