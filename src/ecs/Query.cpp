#include "ecs/Query.h"

#include "ecs/ComponentIdManager.h"

#include <fmt/format.h>

namespace Zorva::Ecs {

Query::Query(const ComponentMask& componentMask)
    : componentMask(componentMask), numberOfIncluded(componentMask.includeComponentSet.NumberOfSetBits())
{
}

void Query::AddArchetype(Archetype& archetype)
{
    archetypes.push_back(&archetype);
    archetypeEntityNumberBuffer.push_back(0);
    componentMask.includeComponentSet.ForEach([&](int id) {
        firstValues.push_back(Require(archetype.GetComponentPool(id), "the pool of an included type").storage.Chunk(0));
    });
}

std::string Query::ToString() const
{
    return fmt::format("Comp({}) - Exclude({})",
                       ComponentIdManager::GetComponentNames(componentMask.includeComponentSet.Iterate()),
                       ComponentIdManager::GetComponentNames(componentMask.excludeComponentSet.Iterate()));
}

} // namespace Zorva::Ecs
