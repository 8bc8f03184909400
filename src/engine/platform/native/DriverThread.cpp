#include "engine/platform/native/DriverThread.h"

#include <cstdlib>

void LetDriverTakeCallsOnItsThread()
{
    constexpr int KeepChoiceMade = 0;
    setenv("mesa_glthread", "true", KeepChoiceMade);
    // Or else the driver announces on standard error that the environment chose.
    setenv("MESA_DEBUG", "silent", KeepChoiceMade);
}
