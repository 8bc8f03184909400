/*
 * Passes questions about size on to the current platform, so they throw when there is none, and
 * keeps the drawing pace in one shared Pacing.
 */
#include "engine/platform/Screen.h"

#include "engine/base/Static.h"
#include "engine/base/Time.h"
#include "engine/platform/Platform.h"

namespace {

struct Pacing {
    int TargetFrameRate = 60;
    int RenderInterval = 1;
};

} // namespace

int Screen::Width()
{
    return Platform::Current().Width();
}

int Screen::Height()
{
    return Platform::Current().Height();
}

Rectangle Screen::SafeArea()
{
    return Platform::Current().SafeArea();
}

float Screen::ScaleFactor()
{
    // Sorting the sides makes the result the same upright and sideways: 2400 by 1080 gives
    // min(1.25, 1) = 1 either way.
    const int longSide = std::max(Width(), Height());
    const int shortSide = std::min(Width(), Height());
    return shortSide > 0 ? std::min(longSide / 1920.f, shortSide / 1080.f) : 1;
}

int Screen::TargetFrameRate()
{
    return Static<Pacing>().TargetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond)
{
    Static<Pacing>().TargetFrameRate = framesPerSecond;
}

int Screen::RenderInterval()
{
    return Static<Pacing>().RenderInterval;
}

void Screen::SetRenderInterval(int frames)
{
    // At least 1, because WillDrawThisFrame divides by it.
    Static<Pacing>().RenderInterval = std::max(frames, 1);
}

bool Screen::WillDrawThisFrame()
{
    return Time::FrameCount() % RenderInterval() == 0;
}
