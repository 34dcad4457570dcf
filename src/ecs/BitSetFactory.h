#pragma once

#include "ecs/BitSet.h"
#include "ecs/ComponentIdManager.h"

namespace Zorva::Ecs::BitSetFactory {

/// How many words the registered types take up. A set may have room for more.
inline int ComponentNumberOfSets()
{
    return (ComponentIdManager::NumberOfComponents() + BitSet::SetBitLenght - 1) / BitSet::SetBitLenght;
}

inline BitSet CreateComponentBitSet()
{
    return {};
}

} // namespace Zorva::Ecs::BitSetFactory
