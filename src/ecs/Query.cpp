#include "ecs/Query.h"

#include "ecs/ComponentIdManager.h"

#include <fmt/format.h>

namespace Zorva::Ecs {

void Query::AddArchetype(Archetype& archetype)
{
    archetypes.push_back(&archetype);
    archetypeEntityNumberBuffer.push_back(0);
}

std::string Query::ToString() const
{
    return fmt::format("Comp({}) - Exclude({})",
                       ComponentIdManager::GetComponentNames(componentMask.includeComponentSet.Iterate()),
                       ComponentIdManager::GetComponentNames(componentMask.excludeComponentSet.Iterate()));
}

} // namespace Zorva::Ecs
