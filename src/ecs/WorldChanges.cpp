#include "ecs/World.h"

#include <algorithm>

// The structural changes. Reset hooks run foreign code, which may throw or change the world, so every change runs
// them first, while pools and entity lists are still aligned, and then looks at the entity afresh.
// The two busiest are flattened, to save the calls to their small helpers.

namespace Zorva::Ecs {

namespace {

/// Appends a slot to every pool of `to`. A value of that type leaves the entity's old pool for it.
void CarryComponents(const EntityData& slot, const Archetype& to)
{
    const Archetype* from = slot.archetype;
    const int oldIdx = slot.archetypeIdx;
    for (const int id : to.componentIds)
    {
        IComponentPool& pool = *to.GetComponentPool(id);
        if (IComponentPool* oldPool = from ? from->GetComponentPool(id) : nullptr)
            pool.MoveComponentFrom(*oldPool, oldIdx);
        else
            pool.AddComponent();
    }
}

} // namespace

Entity World::CreateEntity()
{
    int idx = 0;
    const int generationId = entityDataList.Add(idx).generationId;
    return {this, idx, generationId};
}

[[gnu::flatten]] void World::DestroyEntity(EntityId entityId)
{
    if (IsLocked())
        return entityCommandBuffer.DestroyEntity(entityId);
    if (!IsEntityAlive(entityId))
        return;

    if (Archetype* old = entityDataList[entityId.idx].archetype; old && !old->HookedComponents().IsEmpty())
    {
        RunResetHooks(entityId, {});
        if (!IsEntityAlive(entityId))
            return;
    }
    LeaveArchetype(entityDataList[entityId.idx], {});
    entityDataList.Free(entityId.idx);
}

bool World::Attach(EntityId entityId, int componentId)
{
    EntityData& slot = entityDataList[entityId.idx];
    slot.componentBitSet.SetBit(componentId);
    if (slot.archetype && slot.archetype->GetComponentPool(componentId))
        return false;
    ChangeArchetype(entityId, FindNeighbour(slot, componentId));
    return true;
}

void World::RemoveComponent(EntityId entityId, int componentId)
{
    if (IsLocked())
        return entityCommandBuffer.RemoveComponent(entityId, componentId);

    EntityData& slot = entityDataList[entityId.idx];
    if (!IsEntityAlive(entityId) || !slot.componentBitSet.IsBitSet(componentId))
        return;
    slot.componentBitSet.ClearBit(componentId);
    ChangeArchetype(entityId, FindNeighbour(slot, componentId));
}

/// The archetype for the slot's set, in which one bit was just changed.
inline Archetype& World::FindNeighbour(const EntityData& slot, int changedId)
{
    Archetype*& hint = At(slot.archetype ? slot.archetype->neighbours : neighboursOfFreshEntities, changedId);
    if (!hint || !hint->componentBitSet.IsSame(slot.componentBitSet)) [[unlikely]]
        hint = &CreateArchetype(slot.componentBitSet);
    return *hint;
}

[[gnu::flatten]] void World::ChangeArchetype(EntityId entityId, Archetype& newArchetype)
{
    Archetype* old = entityDataList[entityId.idx].archetype;
    if (!IsEntityAlive(entityId) || old == &newArchetype)
        return;

    if (old && !old->HookedComponents().IsSubsetOf(newArchetype.componentBitSet))
    {
        RunResetHooks(entityId, newArchetype.componentBitSet);
        // A hook that moved or destroyed the entity has carried this change out along with its own.
        if (!IsEntityAlive(entityId) || entityDataList[entityId.idx].archetype != old)
            return;
    }

    EntityData& slot = entityDataList[entityId.idx];
    CarryComponents(slot, newArchetype);
    LeaveArchetype(slot, newArchetype.componentBitSet);
    slot.archetype = &newArchetype;
    slot.componentBitSet = newArchetype.componentBitSet;
    slot.archetypeIdx = newArchetype.entities.numberOfItems;
    newArchetype.entities.Add() = {this, entityId.idx, entityId.generationId};
}

/// The archetype's last entity fills the hole, in the entity list and in the pools that were not `carried` from.
void World::LeaveArchetype(const EntityData& slot, const BitSet& carried)
{
    if (!slot.archetype)
        return;

    Archetype& archetype = *slot.archetype;
    const int hole = slot.archetypeIdx;
    archetype.componentBitSet.Without(carried).ForEach(
        [&](int id) { archetype.GetComponentPool(id)->SwapAndRemoveComponentMoved(hole); });

    ECSDynamicArray<Entity>& entities = archetype.entities;
    const Entity last = entities[--entities.numberOfItems];
    entities[hole] = last;
    entityDataList[last.id.idx].archetypeIdx = hole;
}

[[gnu::noinline]] void World::RunResetHooks(EntityId entityId, const BitSet& kept)
{
    const std::size_t outerResets = resetsInProgress.size();
    try
    {
        for (const int id : entityDataList[entityId.idx].archetype->componentIds)
            if (!kept.IsBitSet(id) && IsEntityAlive(entityId))
                RunResetHook(entityId, id);
    }
    catch (...)
    {
        resetsInProgress.resize(outerResets);
        entityDataList[entityId.idx].CancelChange();
        throw;
    }
    resetsInProgress.resize(outerResets);
}

void World::RunResetHook(EntityId entityId, int componentId)
{
    const EntityData& slot = entityDataList[entityId.idx];
    IComponentPool* pool = slot.archetype->GetComponentPool(componentId);

    // A hook that destroys its own entity must not be run again for it.
    const ResetInProgress reset{entityId, componentId};
    if (!pool || std::ranges::count(resetsInProgress, reset) > 0)
        return;
    resetsInProgress.push_back(reset);
    pool->RunResetHook(slot.archetypeIdx);
}

} // namespace Zorva::Ecs
