#pragma once

#include "ecs/BitSet.h"
#include "ecs/ECSDynamicArray.h"

namespace Zorva::Ecs {

class Archetype;

struct EntityData
{
    /// Gives up an edit of the set that was never followed by its move.
    void CancelChange();

    /// While the slot is free this is the complement of its last generation, which no handle can equal.
    int generationId = 0;
    int archetypeIdx = -1;
    /// Null until the entity gets its first component.
    Archetype* archetype = nullptr;
    /// A structural change edits this first and then moves the entity to the archetype that matches.
    BitSet componentBitSet;
};

/// The entity slots. A reference to one dangles after the next entity is created.
class EntityDataList
{
public:
    EntityDataList(int initCapacity, int freeIndicesInitCapacity)
        : items(initCapacity), freeIndices(freeIndicesInitCapacity)
    {
    }

    /// Issues the most recently freed slot, or else a new one, and writes its index to `idx`.
    EntityData& Add(int& idx);
    void Free(int idx);

    EntityData& operator[](int i) const { return items[i]; }

private:
    ECSDynamicArray<EntityData> items;
    ECSDynamicArray<int> freeIndices;
};

} // namespace Zorva::Ecs
