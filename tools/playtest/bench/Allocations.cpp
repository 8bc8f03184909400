/*
 * Replaces the global operator new with one that counts its calls for each thread and throws when
 * a request reaches a threshold that all threads share. FailingAllocations sets the threshold when
 * it is made and puts it back to 0, not to an earlier value, when it goes.
 */
#include "playtest/bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

std::int64_t AllocationCount()
{
    throw std::runtime_error("The benchmark needs the release build");
}

FailingAllocations::FailingAllocations(std::size_t) {}

FailingAllocations::~FailingAllocations() = default;

bool FailingAllocations::IsAvailable()
{
    return false;
}

#else

namespace {

thread_local std::int64_t count = 0;
// None fail while it is 0.
std::atomic<std::size_t> failingFrom = 0;

} // namespace

std::int64_t AllocationCount()
{
    return count;
}

FailingAllocations::FailingAllocations(std::size_t atLeast)
{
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
    // Counted before the size is looked at, so calls that fail are in the count too.
    ++count;
    const std::size_t from = failingFrom.load(std::memory_order_relaxed);
    // With a threshold of 4096, a request for 4096 bytes throws and one for 4095 goes on to
    // malloc.
    if (from > 0 && size >= from)
        throw std::bad_alloc();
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
