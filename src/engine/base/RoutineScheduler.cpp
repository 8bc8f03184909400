/*
 * Owns the runs and gives each one that is due its turn, in starting order. Start and StopAllOf
 * never remove a run; ended ones stay in the list until the end of the next Resume.
 */
#include "engine/base/RoutineScheduler.h"

#include "engine/base/Lists.h"
#include "engine/base/RoutineRun.h"

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine)
{
    RoutineRun& run = *_runs.emplace_back(std::make_unique<RoutineRun>(std::move(routine), owner.Identity()));
    // The routine runs up to its first wait before the caller gets the handle.
    run.Resume();
    return RoutineHandle(run);
}

// Both loops go by index, because the routines that they touch may start others.
void RoutineScheduler::StopAllOf(const Object& owner)
{
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i)
        if (_runs[i]->Owner() == owner.Identity())
            _runs[i]->Stop();
}

bool RoutineScheduler::IsEndOfFrameAwaited() const
{
    return AnyOf(_runs, [](const auto& run) { return run->IsDue(true); });
}

void RoutineScheduler::Resume(bool endOfFrame)
{
    // The count is fixed beforehand, so runs started in this turn are left for a later one.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i)
        if (_runs[i]->IsDue(endOfFrame))
            _runs[i]->Resume();
    std::erase_if(_runs, [](const auto& run) { return run->HasEnded(); });
}
