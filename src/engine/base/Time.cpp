/*
 * Keeps both clocks and the frame number in one Static state that only Advance changes, so
 * readings between two calls agree.
 */
#include "engine/base/Time.h"

#include "engine/base/Static.h"

#include <algorithm>

namespace {

struct Clocks {
    double Scaled = 0;
    double Real = 0;
    float Delta = 0;
    float RealDelta = 0;
    std::int64_t Frame = 0;
};

} // namespace

float Time::Delta()
{
    return Static<Clocks>().Delta;
}

float Time::RealDelta()
{
    return Static<Clocks>().RealDelta;
}

double Time::ExactNow()
{
    return Static<Clocks>().Scaled;
}

double Time::ExactRealNow()
{
    return Static<Clocks>().Real;
}

std::int64_t Time::FrameCount()
{
    return Static<Clocks>().Frame;
}

void Time::Advance(double realSeconds)
{
    Clocks& clocks = Static<Clocks>();
    realSeconds = std::max(realSeconds, 0.0);
    clocks.RealDelta = static_cast<float>(realSeconds);
    // After a step of 0.25 seconds the real clock is 0.25 further, the scaled one only 0.1.
    clocks.Delta = std::min(clocks.RealDelta, MaxDelta);
    clocks.Real += realSeconds;
    clocks.Scaled += clocks.Delta;
    ++clocks.Frame;
}
