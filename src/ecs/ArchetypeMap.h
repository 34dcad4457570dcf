#pragma once

#include "ecs/Archetype.h"

#include <array>
#include <memory>
#include <vector>

namespace Zorva::Ecs {

/// A world's archetypes by component set. None is ever removed, and none moves.
class ArchetypeMap
{
public:
    /// Creates a missing archetype. The caller must then announce it with `World::UpdateQueries`.
    Archetype& GetArchetype(const BitSet& componentBitSet, bool& newArchetypeGenerated)
    {
        newArchetypeGenerated = false;
        if (!cachedArchetype || !cachedArchetype->componentBitSet.IsSame(componentBitSet))
            cachedArchetype = &FindOrCreate(componentBitSet, newArchetypeGenerated);
        return *cachedArchetype;
    }

    /// In creation order.
    std::vector<std::unique_ptr<Archetype>> archetypes;

private:
    struct Node
    {
        Archetype* archetype;
        std::unique_ptr<Node> next;
    };

    static constexpr int BucketBits = 7;

    Archetype& FindOrCreate(const BitSet& componentBitSet, bool& created);
    std::unique_ptr<Node>& FindLink(const BitSet& componentBitSet);
    std::unique_ptr<Node> CreateNode(const BitSet& componentBitSet);

    std::array<std::unique_ptr<Node>, 1 << BucketBits> buckets;
    Archetype* cachedArchetype = nullptr;
};

} // namespace Zorva::Ecs
