/*
 * Splits ids into word and bit, and lists or counts the members of a set.
 */
#include "ecs/BitSet.h"

namespace Zorva::Ecs {

void BitSet::GetIdx(int id, int& intIdx, int& bitIdx)
{
    CheckedIndex(id, Capacity);
    // Id 70 gives word 2 and bit 6.
    intIdx = id / SetBitLenght;
    bitIdx = id % SetBitLenght;
}

std::vector<int> BitSet::Iterate() const
{
    std::vector<int> ids;
    ForEach([&](int id) { ids.push_back(id); });
    return ids;
}

int BitSet::NumberOfSetBits() const
{
    int count = 0;
    for (const Pair pair : sets)
        count += std::popcount(pair);
    return count;
}

} // namespace Zorva::Ecs
