#pragma once

#include "engine/scene/Node.h"

// How the vehicles of the mini-games move: they brake to a stop, bounce for joy and pull away to the right.

// Degrees by which a car dips its nose on its way to a stop, and lifts it as it pulls away.
inline constexpr float BrakingTilt = -3;
inline constexpr float LeavingTilt = 2;

// The share of its speed that a vehicle keeps at this distance from its stop. It never falls to nothing.
constexpr float BrakingShare(float distance, float brakingDistance)
{
    return Clamp(distance / brakingDistance + 0.15f, 0.15f, 1.f);
}

// One frame of the way to `stopX`, from either side. Says when the vehicle is there, and level again.
bool BrakeTowards(Node& vehicle, float stopX, float speed, float brakingDistance, float tilt, float dt);

// The three whole manoeuvres.
Routine DriveIn(Ref<Node> vehicle, float stopX, float speed, float brakingDistance, float tilt);
// Stretches by `amount` and back over `duration`, and stands still for what is left of `pause`.
Routine Bounce(Ref<Node> vehicle, float amount, float duration, float pause);
Routine DriveOff(Ref<Node> vehicle, float untilX, float speed, float tilt);
