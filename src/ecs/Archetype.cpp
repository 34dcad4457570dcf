#include "ecs/Archetype.h"

#include "ecs/ComponentIdManager.h"

namespace Zorva::Ecs {

namespace {
constexpr int InitialEntityCapacity = 32;
}

Archetype::Archetype(const BitSet& componentBitSet)
    : componentBitSet(componentBitSet), entities(InitialEntityCapacity), componentIds(componentBitSet.Iterate())
{
    for (const int id : componentIds)
    {
        componentPools.push_back(ComponentIdManager::GetComponentPoolType(id)());
        At(poolsById, id) = componentPools.back().get();
    }
}

void Archetype::FindHookedComponents()
{
    hookedComponents.ClearAll();
    for (const int id : componentIds)
        if (GetComponentPool(id)->HasResetHook())
            hookedComponents.SetBit(id);
    hookRevisionSeen = resetHookRevision;
}

std::string Archetype::ToString() const
{
    return ComponentIdManager::GetComponentNames(componentIds);
}

} // namespace Zorva::Ecs
