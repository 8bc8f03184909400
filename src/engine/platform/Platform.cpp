/*
 * Holds a pointer to the one living platform, which registers itself in the base constructor and
 * withdraws in the destructor.
 */
#include "engine/platform/Platform.h"

#include <ctime>
#include <stdexcept>

namespace {

Platform* current = nullptr;

} // namespace

Platform::Platform()
{
    if (current)
        throw std::logic_error("Only one platform can exist at a time");
    current = this;
}

Platform::~Platform()
{
    current = nullptr;
}

Platform& Platform::Current()
{
    if (!current)
        throw std::logic_error("The engine is not running");
    return *current;
}

std::int64_t Platform::UnixTime() const
{
    return std::time(nullptr);
}

int Platform::NumberNewContext()
{
    // The first number is 1, which leaves 0 free.
    static int last = 0;
    return ++last;
}
