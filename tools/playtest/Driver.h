#pragma once

#include "engine/platform/PlatformEvent.h"
#include "engine/scene/Node.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

// Runs an engine frame by frame, and is the fingers on its screen. Positions are in world space.
class Driver {
public:
    using Seconds = std::chrono::duration<double>;
    using Condition = std::function<bool()>;

    virtual ~Driver() = default;

    void Step(int frames = 1);
    int FramesIn(Seconds time) const;
    void Wait(Seconds time) { Step(FramesIn(time)); }
    // False when the time ran out first.
    bool WaitUntil(const Condition& condition, Seconds limit = 10s);
    // The same, but throws then, and says what did not happen.
    void WaitFor(std::string_view what, const Condition& condition, Seconds limit = 20s);

    // Each is followed by a frame.
    void Send(const PlatformEvent& event);
    void Press(Vec2 position, int pointer = 0);
    void Move(Vec2 position, int pointer = 0);
    void Release(Vec2 position, int pointer = 0);
    void Tap(Vec2 position, int pointer = 0);
    void Tap(const Node& node) { Tap(node.WorldCenter()); }
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    void PressBack();

protected:
    virtual void RunFrame() = 0;
    virtual double FrameSeconds() const = 0;
    virtual void Queue(const PlatformEvent& event) = 0;
};
