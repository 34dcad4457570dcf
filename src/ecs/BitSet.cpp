#include "ecs/BitSet.h"

namespace Zorva::Ecs {

std::vector<int> BitSet::Iterate() const
{
    std::vector<int> ids;
    ForEach([&](int id) { ids.push_back(id); });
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
