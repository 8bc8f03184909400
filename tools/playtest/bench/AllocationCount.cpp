/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls to new
 * for each thread apart. In a sanitized build nothing is replaced and asking for the count throws.
 */
#include "playtest/bench/AllocationCount.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

std::int64_t AllocationCount()
{
    throw std::runtime_error("The benchmark needs the release build");
}

#else

namespace {

thread_local std::int64_t count = 0;

} // namespace

std::int64_t AllocationCount()
{
    return count;
}

// The standard library's array and non-throwing forms come here too.
void* operator new(std::size_t size)
{
    ++count;
    // malloc may answer a request for 0 bytes with null, which would pass for a failure here, so 1
    // byte is asked for instead.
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
