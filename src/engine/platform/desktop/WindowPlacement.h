#pragma once

#include "engine/base/Rectangle.h"

// Where a new window goes on the part of the display that panels and docks leave free. Its rectangle is in the
// display's coordinates, with y pointing down as the window system counts.
//
// Without a size of its own the window takes the display's shape, at most 1280 by 720 and small enough to leave room
// for its frame. A size that was asked for is kept even when it is too large; then the window starts at the area's
// top-left corner, so that its title bar can still be reached.
Rectangle PlaceWindow(const Rectangle& usable, int wantedWidth, int wantedHeight);
