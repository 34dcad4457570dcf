#include "ecs/ArchetypeMap.h"

namespace Zorva::Ecs {

Archetype& ArchetypeMap::FindOrCreate(const BitSet& componentBitSet, bool& created)
{
    std::unique_ptr<Node>& link = FindLink(componentBitSet);
    created = !link;
    if (created) [[unlikely]]
        link = CreateNode(componentBitSet);
    return *link->archetype;
}

/// The link that holds the set's node, or the empty one at the end of its chain.
inline std::unique_ptr<ArchetypeMap::Node>& ArchetypeMap::FindLink(const BitSet& componentBitSet)
{
    // Multiplying by the golden ratio stirs every bit of the hash into the top ones.
    constexpr std::uint32_t GoldenRatio = 0x9E3779B9;
    std::unique_ptr<Node>* link = &buckets[(BitSet::Hash(componentBitSet) * GoldenRatio) >> (32 - BucketBits)];
    while (*link && !(*link)->archetype->componentBitSet.IsSame(componentBitSet))
        link = &(*link)->next;
    return *link;
}

std::unique_ptr<ArchetypeMap::Node> ArchetypeMap::CreateNode(const BitSet& componentBitSet)
{
    archetypes.push_back(std::make_unique<Archetype>(componentBitSet));
    return std::make_unique<Node>(Node{.archetype = archetypes.back().get()});
}

} // namespace Zorva::Ecs
