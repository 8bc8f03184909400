#include "engine/platform/native/Heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>

void KeepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

void GiveBackFreedMemory()
{
    constexpr int LargeBlockBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, LargeBlockBytes);
    malloc_trim(0);
}

#else

void KeepFreedMemory() {}
void GiveBackFreedMemory() {}

#endif
