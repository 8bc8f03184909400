#pragma once

#include <cstddef>
#include <cstdint>

// The benchmark and the engine's tests replace operator new with one that counts and can be made to fail. The
// sanitized builds keep their own operator new, and there neither is available.

// How often this thread has called operator new. The graphics driver allocates by other means, and so stays out of it.
// Throws in a sanitized build.
std::int64_t AllocationCount();

// While one lives, every allocation through operator new of at least the given size fails with std::bad_alloc, on
// every thread, as it would where memory has run out.
class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t atLeast);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    static bool IsAvailable();
};
