#include "engine/FailingAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

FailingAllocations::FailingAllocations(std::size_t) {}

FailingAllocations::~FailingAllocations() = default;

bool FailingAllocations::IsAvailable()
{
    return false;
}

#else

namespace {

// None fail while it is 0.
std::atomic<std::size_t> failingFrom = 0;

} // namespace

FailingAllocations::FailingAllocations(std::size_t atLeast)
{
    // The threshold is shared by the whole program, so two instances must not overlap: the first
    // to go clears it for both.
    failingFrom = atLeast;
}

FailingAllocations::~FailingAllocations()
{
    failingFrom = 0;
}

bool FailingAllocations::IsAvailable()
{
    return true;
}

// The standard library's array and non-throwing forms come here too.
void* operator new(std::size_t size)
{
    const std::size_t from = failingFrom.load(std::memory_order_relaxed);
    if (from > 0 && size >= from)
        throw std::bad_alloc();
    // malloc may return null for 0 bytes, which would look like a failure.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif
