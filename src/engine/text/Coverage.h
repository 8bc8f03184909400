#pragma once

#include "engine/base/Bytes.h"

// A one-channel picture, bottom row first.
struct Coverage {
    int Width = 0;
    int Height = 0;
    Bytes Values;

    // The distance field of this shape at 1/`shrink` of its size: 128 on the outline, and 0 and 255 at `spread` of
    // the new pixels outside and inside it.
    Coverage ToDistanceField(int shrink, float spread) const;
};
