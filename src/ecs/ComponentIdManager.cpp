/*
 * Numbers the registered component types on demand and finds their records by id. The lookups run
 * `Init` first, so they also work before a world exists.
 */
#include "ecs/ComponentIdManager.h"

#include "base/Describe.h"
#include "base/Log.h"

namespace Zorva::Ecs::ComponentIdManager {

namespace {

// Differs from any type count plus one, so the first `Init` goes ahead even with no types.
constexpr int NotAssigned = -1;

int numberOfComponents = NotAssigned;

} // namespace

void Init()
{
    const auto types = TypeManager::GetComponentTypes();
    // A type registered later changes the count and renumbers them all.
    if (numberOfComponents == std::ssize(types) + 1)
        return;

    Log::Info("Number of Components:{}", types.size());
    numberOfComponents = 1;
    // Three types get 1, 2 and 3, and the count ends at 4.
    for (const ComponentType& type : types)
        *type.id = numberOfComponents++;
}

void Reset()
{
    numberOfComponents = NotAssigned;
}

int NumberOfComponents()
{
    Init();
    return numberOfComponents;
}

const ComponentType& GetComponentType(int componentId)
{
    Init();
    const auto types = TypeManager::GetComponentTypes();
    // Ids start at 1, the records at 0.
    return At(types, std::ptrdiff_t{componentId} - 1);
}

ComponentPoolType GetComponentPoolType(int componentId)
{
    return GetComponentType(componentId).createPool;
}

std::string GetComponentNames(std::span<const int> componentIds)
{
    std::string names;
    for (const int id : componentIds)
        names += SimpleName(*GetComponentType(id).type) + ',';
    return names;
}

} // namespace Zorva::Ecs::ComponentIdManager
