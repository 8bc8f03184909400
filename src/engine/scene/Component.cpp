/*
 * Keeps a component's callbacks in step with its enabled flag and its node's active state. Wake
 * runs Awake at most once, and FollowActiveState treats the component as not live until then.
 * Routines go to the shared scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/RoutineScheduler.h"
#include "engine/base/Static.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    FollowActiveState();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _node && _node->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_node->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on '{}', which is inactive", _node->Path());
        return {};
    }
    // Set before Start, which already runs the routine to its first wait: a StopAllRoutines called
    // from there would otherwise skip the scheduler.
    _hasRoutines = true;
    return Static<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(_hasRoutines, false))
        Static<RoutineScheduler>().StopAllOf(*this);
}

void Component::Wake()
{
    if (_node->IsActiveInHierarchy() && !std::exchange(_awake, true))
        CallLogged([this] { Awake(); });
}

void Component::FollowActiveState()
{
    const bool live = _awake && IsActiveAndEnabled();
    if (live == (_liveIndex != NotLive))
        return;
    if (live) {
        // The list changes before the callback, so a SetEnabled(false) inside OnEnable finds the
        // component live and runs OnDisable.
        World::AddLive(*this);
        CallLogged([this] { OnEnable(); });
    } else {
        World::RemoveLive(*this);
        CallLogged([this] { OnDisable(); });
    }
}
