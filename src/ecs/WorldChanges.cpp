#include "ecs/World.h"

#include <algorithm>

// The structural changes. Reset hooks run foreign code, which may throw or change the world, so every change runs
// them first, while pools and entity lists are still aligned, and then looks at the entity afresh.

namespace Zorva::Ecs {

namespace {

bool DropsHookedComponent(const Archetype& archetype, const BitSet& kept)
{
    for (const int id : archetype.componentIds)
        if (!kept.IsBitSet(id) && archetype.GetComponentPool(id)->HasResetHook())
            return true;
    return false;
}

/// Appends a slot to every pool of `to`, with the entity's value if it has one of that type.
void CarryComponents(const EntityData& slot, Archetype& to)
{
    const int newIdx = to.entities.numberOfItems;
    for (const int id : to.componentIds)
    {
        IComponentPool& pool = *to.GetComponentPool(id);
        pool.AddComponent();
        if (IComponentPool* oldPool = slot.archetype ? slot.archetype->GetComponentPool(id) : nullptr)
            pool.CopyComponentData(*oldPool, slot.archetypeIdx, newIdx);
    }
}

} // namespace

Entity World::CreateEntity()
{
    int idx = 0;
    const int generationId = entityDataList.Add(idx).generationId;
    return {this, idx, generationId};
}

void World::DestroyEntity(EntityId entityId)
{
    if (IsLocked())
        return entityCommandBuffer.DestroyEntity(entityId);
    if (!IsEntityAlive(entityId))
        return;

    if (const Archetype* old = entityDataList[entityId.idx].archetype; old && DropsHookedComponent(*old, {}))
    {
        RunResetHooks(entityId, {});
        if (!IsEntityAlive(entityId))
            return;
    }
    LeaveArchetype(entityDataList[entityId.idx]);
    entityDataList.Free(entityId.idx);
}

bool World::Attach(EntityId entityId, int componentId)
{
    EntityData& slot = entityDataList[entityId.idx];
    slot.componentBitSet.SetBit(componentId);
    if (slot.archetype && slot.archetype->GetComponentPool(componentId))
        return false;
    ChangeArchetype(entityId, CreateArchetype(slot.componentBitSet));
    return true;
}

void World::RemoveComponent(EntityId entityId, int componentId)
{
    if (IsLocked())
        return entityCommandBuffer.RemoveComponent(entityId, componentId);

    BitSet& components = entityDataList[entityId.idx].componentBitSet;
    if (!IsEntityAlive(entityId) || !components.IsBitSet(componentId))
        return;
    components.ClearBit(componentId);
    ChangeArchetype(entityId, CreateArchetype(components));
}

void World::ChangeArchetype(EntityId entityId, Archetype& newArchetype)
{
    const Archetype* old = entityDataList[entityId.idx].archetype;
    if (!IsEntityAlive(entityId) || old == &newArchetype)
        return;

    if (old && DropsHookedComponent(*old, newArchetype.componentBitSet))
    {
        RunResetHooks(entityId, newArchetype.componentBitSet);
        // A hook that moved or destroyed the entity has carried this change out along with its own.
        if (!IsEntityAlive(entityId) || entityDataList[entityId.idx].archetype != old)
            return;
    }

    EntityData& slot = entityDataList[entityId.idx];
    CarryComponents(slot, newArchetype);
    LeaveArchetype(slot);
    slot.archetype = &newArchetype;
    slot.componentBitSet = newArchetype.componentBitSet;
    slot.archetypeIdx = newArchetype.entities.numberOfItems;
    newArchetype.entities.Add() = {this, entityId.idx, entityId.generationId};
}

/// The archetype's last entity fills the hole, in the entity list and in every pool alike.
void World::LeaveArchetype(const EntityData& slot)
{
    if (!slot.archetype)
        return;

    const int hole = slot.archetypeIdx;
    for (const auto& pool : slot.archetype->componentPools)
        pool->SwapAndRemoveComponentMoved(hole);

    ECSDynamicArray<Entity>& entities = slot.archetype->entities;
    const Entity last = entities[--entities.numberOfItems];
    entities[hole] = last;
    entityDataList[last.id.idx].archetypeIdx = hole;
}

void World::RunResetHooks(EntityId entityId, const BitSet& kept)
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
