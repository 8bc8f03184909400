#pragma once

#include <cstdint>

// The two clocks of the frame loop, in seconds. Both stand still within a frame.
// The scaled clock advances by at most MaxDelta a frame; the real one follows the platform.
class Time {
public:
    static constexpr float MaxDelta = 0.1f;

    static float Delta();
    static float RealDelta();
    static float Now() { return static_cast<float>(ExactNow()); }
    static float RealNow() { return static_cast<float>(ExactRealNow()); }
    static double ExactNow();
    static double ExactRealNow();
    static std::int64_t FrameCount();

    // Begins the next frame. For the frame loop.
    static void Advance(double realSeconds);
};
