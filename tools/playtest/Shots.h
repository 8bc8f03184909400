#pragma once

#include "playtest/RunOptions.h"
#include "playtest/ScreenName.h"

// Saves the pictures of one screen, from a run of its own: a page as it is, a scene empty and filled, a celebration at
// its start, in mid-play and at the reveal. The files are named after the screen, such as scene-animals-farm-empty.png.
void TakeShots(const RunOptions& options, const ScreenName& screen, const std::string& folder);
