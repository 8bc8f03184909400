#pragma once

#include <cstddef>

// While one lives, every allocation through operator new of at least the given size fails with std::bad_alloc, on
// every thread, as it would where memory has run out. The sanitized builds keep their own operator new, and there it
// is not available.
class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t atLeast);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    static bool IsAvailable();
};
