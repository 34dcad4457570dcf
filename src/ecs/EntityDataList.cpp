/*
 * Reissues entity slots, last freed first, and tells their successive owners apart by generation.
 */
#include "ecs/EntityDataList.h"

#include "ecs/Archetype.h"

#include <limits>

namespace Zorva::Ecs {

void EntityData::CancelChange()
{
    componentBitSet = archetype ? archetype->componentBitSet : BitSet();
}

EntityData& EntityDataList::Add(int& idx)
{
    if (freeIndices.numberOfItems == 0)
    {
        idx = items.numberOfItems;
        return items.Add();
    }

    idx = freeIndices[--freeIndices.numberOfItems];
    EntityData& slot = items[idx];
    const int previous = ~slot.generationId;
    // A slot freed at generation 5 holds -6, so it comes back as 6; the largest generation wraps
    // to 0.
    slot.generationId = previous == std::numeric_limits<int>::max() ? 0 : previous + 1;
    return slot;
}

void EntityDataList::Free(int idx)
{
    EntityData& slot = items[idx];
    freeIndices.Add() = idx;
    slot = {.generationId = ~slot.generationId};
}

} // namespace Zorva::Ecs
