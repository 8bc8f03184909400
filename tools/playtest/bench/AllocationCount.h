#pragma once

#include <cstdint>

// How often this thread has called operator new. The graphics driver allocates by other means, and so stays out of it.
// Throws in a sanitized build, whose own operator new is left in place.
std::int64_t AllocationCount();
