/*
 * Converts hue, counted in turns, to opaque RGB: hue 0 gives 2, 0 and 0 before clamping, which is
 * pure red.
 */
#include "engine/base/Color.h"

Color Color::FromHsv(float hue, float saturation, float value)
{
    const auto channel = [&](float offset) {
        const float pure = std::abs(Repeat(hue * 6 + offset, 6) - 3) - 1;
        return value * Lerp(1, Clamp01(pure), saturation);
    };
    return {channel(0), channel(4), channel(2), 1};
}
