/*
 * Moves vehicles sideways, one step a frame. DriveIn repeats BrakeTowards until it reports
 * arrival, while Bounce and DriveOff run loops of their own.
 */
#include "celebrations/Driving.h"

#include "engine/base/Easing.h"
#include "engine/base/Time.h"

bool BrakeTowards(Node& vehicle, float stopX, float speed, float brakingDistance, float tilt, float dt)
{
    const Vec2 at = vehicle.Position();
    const float distance = std::abs(stopX - at.x);
    const bool arrived = distance <= 0.5f;
    // With a braking distance of 300, a vehicle 60 away moves at 0.2 + 0.15 = 0.35 of its speed.
    vehicle.SetPosition({MoveTowards(at.x, stopX, speed * BrakingShare(distance, brakingDistance) * dt), at.y});
    vehicle.SetRotation(arrived ? 0 : tilt * Clamp01(distance / 300));
    return arrived;
}

Routine DriveIn(Ref<Node> vehicle, float stopX, float speed, float brakingDistance, float tilt)
{
    while (!BrakeTowards(*vehicle, stopX, speed, brakingDistance, tilt, Time::Delta()))
        co_await NextFrame();
}

Routine Bounce(Ref<Node> vehicle, float amount, float duration, float pause)
{
    for (float time = 0; time < pause; time += Time::Delta()) {
        const float stretch = amount * Arch(time / duration);
        vehicle->SetScale({1 - stretch / 2, 1 + stretch});
        co_await NextFrame();
    }
    // The loop can end in the middle of a stretch if `pause` is shorter than `duration`.
    vehicle->SetScale(1);
}

Routine DriveOff(Ref<Node> vehicle, float untilX, float speed, float tilt)
{
    vehicle->SetRotation(tilt);
    for (float current = 0; vehicle->Position().x <= untilX;) {
        co_await NextFrame();
        // Full pace is 1.4 times `speed`, reached after 0.56 seconds.
        current = std::min(1.4f * speed, current + 2.5f * speed * Time::Delta());
        vehicle->Move({current * Time::Delta(), 0});
    }
}
