#include "ecs/BitSet.h"

#include <bit>

namespace Zorva::Ecs {

bool BitSet::IsSubsetOf(const BitSet& other) const
{
    return !Any(other, [](Word mine, Word theirs) { return (mine & ~theirs) != 0; });
}

bool BitSet::AnyMatchingBits(const BitSet& other) const
{
    return Any(other, [](Word mine, Word theirs) { return (mine & theirs) != 0; });
}

std::vector<int> BitSet::Iterate() const
{
    std::vector<int> ids;
    for (int id = 0; id < Capacity; ++id)
        if (IsBitSet(id))
            ids.push_back(id);
    return ids;
}

int BitSet::NumberOfSetBits() const
{
    int count = 0;
    for (const Word word : sets)
        count += std::popcount(word);
    return count;
}

} // namespace Zorva::Ecs
