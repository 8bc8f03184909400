#pragma once

#include "engine/base/Rectangle.h"

// The surface that the game draws on, and how often it draws.
class Screen {
public:
    // In pixels.
    static int Width();
    static int Height();
    // The part that no notch or system bar covers, in pixels from the bottom left.
    static Rectangle SafeArea();
    // Pixels to a canvas unit: min(long side / 1920, short side / 1080).
    static float ScaleFactor();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // 2 skips the drawing of every other frame, and nothing else.
    static int RenderInterval();
    static void SetRenderInterval(int frames);
    static bool WillDrawThisFrame();
};
