#pragma once

#include "ecs/Query.h"

namespace Zorva::Ecs {

/// Walks a query in runs: entities whose components are adjacent in memory, so that a loop over a run is a loop over
/// plain arrays. Entities and archetypes that appear after it was made are left out.
class QueryCursor
{
public:
    /// Takes the snapshot of the entity counts. That lives in the query, so a nested cursor over the same query renews
    /// it for the archetypes that this one has not begun.
    QueryCursor(Query& query, int tag);

    /// Moves to the next run, and returns false when there is none.
    bool Next();

    /// The run is `archetype`'s entities from `first` up to but not including `end`.
    const Archetype* archetype = nullptr;
    int first = 0;
    int end = 0;

private:
    const Query& query;
    int tag;
    int numberOfArchetypes;
    int nextArchetype = 0;
    int numberOfEntities = 0;
};

/// The index of the first entity in [from, end) that carries `tag`, or else `end`. Every entity carries tag 0.
int FindTagged(const Archetype& archetype, int tag, int from, int end);

} // namespace Zorva::Ecs
