/*
 * Pins glibc's mmap threshold at 256 KiB, which also stops its automatic growth.
 */
#include "engine/platform/native/LargeBlocks.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void ReturnLargeBlocksToSystem()
{
#ifdef __GLIBC__
    constexpr int LargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}
