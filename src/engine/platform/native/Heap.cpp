#include "engine/platform/native/Heap.h"

// Defines __GLIBC__ where the C library is glibc.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>

void ReturnLargeBlocks()
{
    constexpr int LargeBlockBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, LargeBlockBytes);
}

void GiveBackFreedMemory()
{
    malloc_trim(0);
}

#else

void ReturnLargeBlocks() {}
void GiveBackFreedMemory() {}

#endif
