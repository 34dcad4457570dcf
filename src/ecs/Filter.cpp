/*
 * Counts and finds a filter's matches archetype by archetype, and numbers type lists and ranks for
 * its loops.
 */
#include "ecs/Filter.h"

#include "ecs/Tag.h"

namespace Zorva::Ecs {

void FilterExtensions::Init()
{
    sharedMask = {};
}

void Filter::IncludeTag() const
{
    Include<TagComp>();
}

int Filter::NextTypeListSlot()
{
    static int slots = 0;
    return slots++;
}

int Filter::RankOf(const BitSet& set, int id)
{
    int rank = 0;
    // In the set {2, 5, 9}, id 5 has rank 1, since only 2 is lower.
    set.ForEach([&](int member) { rank += member < id ? 1 : 0; });
    return rank;
}

int Filter::NumberOfEntities() const
{
    int total = 0;
    for (const Archetype* archetype : GetQuery().archetypes)
    {
        const int count = archetype->entities.numberOfItems;
        // Without a tag the whole archetype matches; with one, the search resumes just past each
        // match until it reaches `count`.
        if (tag == 0)
            total += count;
        else
            for (int i = 0; (i = FindTagged(*archetype, tag, i, count)) < count; ++i)
                ++total;
    }
    return total;
}

Filter::Place Filter::FindFirst() const
{
    for (const Archetype* archetype : GetQuery().archetypes)
    {
        const int count = archetype->entities.numberOfItems;
        if (const int idx = FindTagged(*archetype, tag, 0, count); idx < count)
            return {archetype, idx};
    }
    // The null archetype tells `IsEmpty` and `Singleton` that nothing matched.
    return {};
}

} // namespace Zorva::Ecs
