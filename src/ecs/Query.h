#pragma once

#include "ecs/Archetype.h"
#include "ecs/ComponentMask.h"

#include <string>
#include <vector>

namespace Zorva::Ecs {

/// The archetypes that match one mask, in creation order. The lists may grow while a loop walks them.
struct Query
{
    explicit Query(const ComponentMask& componentMask);

    void AddArchetype(Archetype& archetype);
    std::string ToString() const;

    /// The first value of the included type of that rank (in ascending order of id) in the archetype at `idx`. A
    /// chunk never moves, so this stays where it is for as long as the archetype lives.
    std::byte* FirstValue(int idx, int rank) const { return firstValues[idx * numberOfIncluded + rank]; }

    const ComponentMask componentMask;
    const int numberOfIncluded;
    std::vector<Archetype*> archetypes;
    /// The entity count of each archetype when the latest loop over this query began.
    std::vector<int> archetypeEntityNumberBuffer;
    /// `numberOfIncluded` for each archetype, so that a loop over few entities reaches its values without going
    /// through the pools.
    std::vector<std::byte*> firstValues;
};

} // namespace Zorva::Ecs
