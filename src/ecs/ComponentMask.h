/*
 * Tests component sets against required and forbidden types, and lets such a mask serve as a key
 * in hashed containers.
 */
#pragma once

#include "ecs/BitSet.h"

#include <functional>

namespace Zorva::Ecs {

/// The types that an entity must hold and those that it must lack.
struct ComponentMask
{
    void IncludeComponent(int id) { includeComponentSet.SetBit(id); }
    void ExcludeComponent(int id) { excludeComponentSet.SetBit(id); }

    bool IsCompatible(const BitSet& componentBitSet) const
    {
        // Including {1, 2} and excluding {3} accepts {1, 2, 5} but rejects {1, 2, 3} and {1}. An
        // empty mask accepts every set.
        return includeComponentSet.IsSubsetOf(componentBitSet) && !excludeComponentSet.AnyMatchingBits(componentBitSet);
    }

    ComponentMask Clone() const { return *this; }
    bool IsEmpty() const { return includeComponentSet.IsEmpty() && excludeComponentSet.IsEmpty(); }

    bool operator==(const ComponentMask& other) const
    {
        return includeComponentSet.IsSame(other.includeComponentSet) &&
               excludeComponentSet.IsSame(other.excludeComponentSet);
    }

    BitSet includeComponentSet;
    BitSet excludeComponentSet;
};

} // namespace Zorva::Ecs

template <>
struct std::hash<Zorva::Ecs::ComponentMask>
{
    std::size_t operator()(const Zorva::Ecs::ComponentMask& mask) const noexcept
    {
        using Zorva::Ecs::BitSet;
        // The factor tells the two roles apart, so swapping the sets usually changes the hash. Ids
        // 32 apart, such as 1 and 33, hash alike, and `operator==` has to separate them.
        return BitSet::Hash(mask.includeComponentSet) + 397 * BitSet::Hash(mask.excludeComponentSet);
    }
};
