#include "engine/base/Object.h"

#include <vector>

namespace {

struct SlotTable {
    std::vector<std::uint32_t> Generations;
    std::vector<std::uint32_t> Free;
};

// Never freed: a handle may be tested at any point of the process's exit.
SlotTable& Slots()
{
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Object::Object()
{
    SlotTable& slots = Slots();
    if (slots.Free.empty()) {
        slots.Free.push_back(static_cast<std::uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(1);
        _generations = slots.Generations.data();
    }
    _identity = {slots.Free.back(), slots.Generations[slots.Free.back()]};
    slots.Free.pop_back();
}

Object::~Object()
{
    SlotTable& slots = Slots();
    // A slot that has used up its generations is retired.
    if (++slots.Generations[_identity.Slot] != 0)
        slots.Free.push_back(_identity.Slot);
}
