#include "engine/platform/native/DriverThread.h"

#include <cstdlib>

namespace {

#if defined(__SANITIZE_THREAD__)
constexpr bool UnderThreadSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool UnderThreadSanitizer = true;
#else
constexpr bool UnderThreadSanitizer = false;
#endif
#else
constexpr bool UnderThreadSanitizer = false;
#endif

} // namespace

void ChooseDriverThreads()
{
    constexpr int KeepChoiceMade = 0;
    setenv("mesa_glthread", UnderThreadSanitizer ? "false" : "true", KeepChoiceMade);
    if (UnderThreadSanitizer)
        setenv("LP_NUM_THREADS", "0", KeepChoiceMade);
    // Or else the driver announces on standard error that the environment chose.
    setenv("MESA_DEBUG", "silent", KeepChoiceMade);
}
