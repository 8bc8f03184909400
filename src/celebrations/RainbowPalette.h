#pragma once

#include "engine/base/Color.h"

#include <vector>

// The seven colours that balloons and confetti have unless their template says otherwise.
inline std::vector<Color> RainbowPalette()
{
    return {Color::FromBytes(255, 92, 92),  Color::FromBytes(255, 160, 60), Color::FromBytes(255, 217, 60),
            Color::FromBytes(126, 217, 87), Color::FromBytes(79, 179, 255), Color::FromBytes(181, 124, 255),
            Color::FromBytes(255, 122, 200)};
}
