#pragma once

#include "ecs/BitSet.h"
#include "ecs/ComponentPool.h"
#include "ecs/ECSDynamicArray.h"
#include "ecs/Entity.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Zorva::Ecs {

/// All entities that hold exactly one set of components. An entity has the same index in `entities` and in every pool.
class Archetype
{
public:
    /// By component id: where gaining or losing that type last led. Only a hint, to be compared with the wanted set.
    using Neighbours = std::array<Archetype*, BitSet::Capacity>;

    explicit Archetype(const BitSet& componentBitSet);

    /// Null for a type that is not in the set.
    IComponentPool* GetComponentPool(int componentId) const { return At(poolsById, componentId); }

    template <Component T>
    ComponentPool<T>* GetComponentPool() const
    {
        return static_cast<ComponentPool<T>*>(GetComponentPool(ComponentInfo<T>::Id()));
    }

    /// The types of the set that have a reset hook.
    const BitSet& HookedComponents()
    {
        if (hookRevisionSeen != resetHookRevision) [[unlikely]]
            FindHookedComponents();
        return hookedComponents;
    }

    std::string ToString() const;

    const BitSet componentBitSet;
    ECSDynamicArray<Entity> entities;
    /// Ascending, and index-aligned with `componentPools`.
    const std::vector<int> componentIds;
    std::vector<std::unique_ptr<IComponentPool>> componentPools;
    Neighbours neighbours{};

private:
    void FindHookedComponents();

    BitSet hookedComponents;
    int hookRevisionSeen = 0;
    std::array<IComponentPool*, BitSet::Capacity> poolsById{};
};

} // namespace Zorva::Ecs
