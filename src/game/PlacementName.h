#pragma once

#include "core/content/PlacementType.h"

#include <string>

// For the log: the names of the flags, with commas between them.
std::string PlacementName(PlacementType placement);
