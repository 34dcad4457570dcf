#pragma once

#include "ecs/Archetype.h"
#include "ecs/ComponentMask.h"

#include <string>
#include <vector>

namespace Zorva::Ecs {

/// The archetypes that match one mask, in creation order. Both lists may grow while a loop walks them.
struct Query
{
    void AddArchetype(Archetype& archetype);
    std::string ToString() const;

    const ComponentMask componentMask;
    std::vector<Archetype*> archetypes;
    /// The entity count of each archetype when the latest loop over this query began.
    std::vector<int> archetypeEntityNumberBuffer;
};

} // namespace Zorva::Ecs
