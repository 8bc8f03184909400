#include "engine/platform/native/DriverThread.h"

#include "engine/base/Sanitizers.h"

#include <cstdlib>

void ChooseDriverThreads()
{
    constexpr int KeepChoiceMade = 0;
    setenv("mesa_glthread", UnderThreadSanitizer ? "false" : "true", KeepChoiceMade);
    if (UnderThreadSanitizer)
        setenv("LP_NUM_THREADS", "0", KeepChoiceMade);
    // Or else the driver announces on standard error that the environment chose.
    setenv("MESA_DEBUG", "silent", KeepChoiceMade);
}
