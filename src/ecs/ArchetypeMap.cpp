#include "ecs/ArchetypeMap.h"

namespace Zorva::Ecs {

Archetype& ArchetypeMap::GetArchetype(const BitSet& componentBitSet, bool& newArchetypeGenerated)
{
    newArchetypeGenerated = false;
    if (cachedArchetype && cachedArchetype->componentBitSet.IsSame(componentBitSet))
        return *cachedArchetype;

    std::unique_ptr<Node>& link = FindLink(componentBitSet);
    if (!link) [[unlikely]]
    {
        link = CreateNode(componentBitSet);
        newArchetypeGenerated = true;
    }
    cachedArchetype = link->archetype;
    return *cachedArchetype;
}

/// The link that holds the set's node, or the empty one at the end of its chain.
std::unique_ptr<ArchetypeMap::Node>& ArchetypeMap::FindLink(const BitSet& componentBitSet)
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
