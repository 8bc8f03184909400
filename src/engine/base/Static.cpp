#include "engine/base/Static.h"

#include <vector>

namespace {

std::vector<void (*)()>& Slots()
{
    static std::vector<void (*)()> slots;
    return slots;
}

} // namespace

void StaticSlots::Add(void (*clear)())
{
    Slots().push_back(clear);
}

void StaticSlots::ClearAll()
{
    // A state that is freed may still use another, which then exists again and is cleared in its turn.
    while (!Slots().empty()) {
        const auto clear = Slots().back();
        Slots().pop_back();
        clear();
    }
}
