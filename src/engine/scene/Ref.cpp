/*
 * Keeps the table through which a `Ref` finds its target: each `Referable` takes a free slot when
 * it is constructed and gives it back with a new generation when it is destroyed.
 */
#include "engine/scene/Ref.h"

#include "base/Describe.h"

#include <vector>

namespace Kelvo {
namespace {

constexpr Detail::Slot NoSlot;

struct SlotTable
{
    std::vector<Detail::Slot> slots{NoSlot};
    std::vector<std::uint32_t> free;
};

SlotTable& Table()
{
    // Never freed: destructors of other statics may still test a Ref.
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

// Set before any dynamic initialisation, so even an early empty `Ref` can be resolved, to null.
constinit const Detail::Slot* Detail::slots = &NoSlot;

void Detail::ThrowDeadRef(const std::type_info& type)
{
    Zorva::ThrowNullReference("The " + Zorva::SimpleName(type));
}

Referable::Referable()
{
    SlotTable& table = Table();
    if (table.free.empty())
    {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growth may move the slots, so the pointer that `Resolve` reads is renewed.
        Detail::slots = table.slots.data();
    }

    Detail::Slot& slot = table.slots[table.free.back()];
    slot.target = this;
    handle = {table.free.back(), slot.generation};
    table.free.pop_back();
}

Referable::~Referable()
{
    SlotTable& table = Table();
    // A handle {5, 2} no longer matches once slot 5 is at generation 3, even when the slot has a
    // new target.
    table.slots[handle.index] = {nullptr, handle.generation + 1};
    table.free.push_back(handle.index);
}

} // namespace Kelvo
