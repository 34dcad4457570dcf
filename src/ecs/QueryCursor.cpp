#include "ecs/QueryCursor.h"

#include "ecs/Tag.h"

#include <algorithm>

namespace Zorva::Ecs {

QueryCursor::QueryCursor(Query& query, int tag)
    : query(query), tag(tag), numberOfArchetypes(static_cast<int>(query.archetypes.size()))
{
    for (int i = 0; i < numberOfArchetypes; ++i)
        query.archetypeEntityNumberBuffer[i] = query.archetypes[i]->entities.numberOfItems;
}

bool QueryCursor::Next()
{
    first = end;
    while (first == numberOfEntities ||
           (first = FindTagged(*archetype, tag, first, numberOfEntities)) == numberOfEntities)
    {
        if (nextArchetype == numberOfArchetypes)
            return false;
        archetype = query.archetypes[nextArchetype];
        numberOfEntities = query.archetypeEntityNumberBuffer[nextArchetype++];
        first = end = 0;
    }

    // A body may retag the next entity, so tagged runs are one entity long.
    end = tag != 0 ? first + 1 : std::min(first + ChunkSize, numberOfEntities);
    return true;
}

int FindTagged(const Archetype& archetype, int tag, int from, int end)
{
    if (tag == 0)
        return from;

    const auto& tags = Require(archetype.GetComponentPool<TagComp>(), "the TagComp of a tagged filter");
    while (from < end && tags[from].tagHash != tag)
        ++from;
    return from;
}

} // namespace Zorva::Ecs
