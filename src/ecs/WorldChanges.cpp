#include "ecs/World.h"

#include <algorithm>
#include <cstring>

// The structural changes. Reset hooks run foreign code, which may throw or change the world, so every change runs
// them first, while pools and entity lists are still aligned, and then looks at the entity afresh. The moves
// themselves follow the plan on the edge between the two archetypes, and run no foreign code.

namespace Zorva::Ecs {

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
    LeaveArchetype(entityDataList[entityId.idx]);
    entityDataList.Free(entityId.idx);
}

bool World::Attach(EntityId entityId, int componentId)
{
    EntityData& slot = entityDataList[entityId.idx];
    slot.componentBitSet.SetBit(componentId);
    if (slot.archetype && slot.archetype->GetComponentPool(componentId))
        return false;
    ChangeArchetype(entityId, FindEdge(slot, componentId));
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
    ChangeArchetype(entityId, FindEdge(slot, componentId));
}

void World::ChangeArchetype(EntityId entityId, Archetype& newArchetype)
{
    const EntityData& slot = entityDataList[entityId.idx];
    if (!IsEntityAlive(entityId) || slot.archetype == &newArchetype)
        return;
    ChangeArchetype(entityId, (slot.archetype ? slot.archetype->edges : freshEdges).To(slot.archetype, newArchetype));
}

/// The entity must be in the edge's `from`, or in its `to`, where it stays.
[[gnu::flatten]] void World::ChangeArchetype(EntityId entityId, Edge& edge)
{
    if (!IsEntityAlive(entityId) || edge.from == edge.to)
        return;

    if (edge.DropsHooked())
    {
        RunResetHooks(entityId, edge.to->componentBitSet);
        // A hook that moved or destroyed the entity has carried this change out along with its own.
        if (!IsEntityAlive(entityId) || entityDataList[entityId.idx].archetype != edge.from)
            return;
    }
    MoveRow(entityId, entityDataList[entityId.idx], edge);
}

/// The archetype's last entity fills the hole, in the entity list and in every pool.
inline void World::MoveRow(EntityId entityId, EntityData& slot, const Edge& edge)
{
    if (Archetype* from = edge.from)
    {
        ECSDynamicArray<Entity>& entities = from->entities;
        const int hole = static_cast<int>(CheckedIndex(slot.archetypeIdx, entities.numberOfItems));
        for (const Edge::Column& column : edge.plainCarried)
            column.movePlainRow(column, hole);
        for (const Edge::Column& column : edge.carried)
            column.from->MoveRowTo(*column.to, hole);
        for (IComponentPool* pool : edge.dropped)
            pool->SwapAndRemoveComponentMoved(hole);
        const Entity last = entities[--entities.numberOfItems];
        entities[hole] = last;
        entityDataList[last.id.idx].archetypeIdx = hole;
    }
    for (IComponentPool* pool : edge.added)
        pool->AddComponent();

    Archetype& to = *edge.to;
    slot.archetype = &to;
    slot.componentBitSet = to.componentBitSet;
    slot.archetypeIdx = to.entities.numberOfItems;
    to.entities.Add() = {this, entityId.idx, entityId.generationId};
}

/// Does what moving each live entity of `entities` that is still in `edge.from` by `MoveRow` would do, in that order,
/// but column by column. The entity lists change as they would, while `rowOrigins` notes where the values of each row
/// are until the columns follow. A value only ever moves from the end into a hole, so the rows that are left are
/// filled from rows beyond the new end, and the moved rows are read before anything is overwritten.
void World::MoveRows(const Edge& edge, std::span<const EntityId> entities)
{
    Archetype& from = *edge.from;
    Archetype& to = *edge.to;
    ECSDynamicArray<Entity>& list = from.entities;
    for (int row = static_cast<int>(rowOrigins.size()); row < list.numberOfItems; ++row)
        rowOrigins.push_back(row);
    movedRows.resize(entities.size());
    holes.resize(entities.size());

    std::size_t moved = 0;
    for (const EntityId entityId : entities)
    {
        EntityData& slot = entityDataList[entityId.idx];
        if (slot.generationId != entityId.generationId || slot.archetype != &from)
            continue;
        const int hole = static_cast<int>(CheckedIndex(slot.archetypeIdx, list.numberOfItems));
        const int lastRow = --list.numberOfItems;
        movedRows[moved] = rowOrigins[static_cast<std::size_t>(hole)];
        holes[moved++] = hole;
        rowOrigins[static_cast<std::size_t>(hole)] = rowOrigins[static_cast<std::size_t>(lastRow)];
        const Entity last = list[lastRow];
        list[hole] = last;
        entityDataList[last.id.idx].archetypeIdx = hole;

        slot.archetype = &to;
        slot.componentBitSet = to.componentBitSet;
        slot.archetypeIdx = to.entities.numberOfItems;
        to.entities.Add() = {this, entityId.idx, entityId.generationId};
    }
    movedRows.resize(moved);
    holes.resize(moved);

    const int newCount = list.numberOfItems;
    rowFills.clear();
    for (const int hole : holes)
    {
        int& origin = rowOrigins[static_cast<std::size_t>(hole)];
        if (hole < newCount && origin != hole)
            rowFills.push_back({hole, origin});
        origin = hole;
    }
    for (const auto* columns : {&edge.plainCarried, &edge.carried})
        for (const Edge::Column& column : *columns)
            column.from->AppendRowsTo(*column.to, movedRows);
    for (IComponentPool* pool : edge.added)
        pool->AddComponents(static_cast<int>(moved));
    for (const auto& pool : from.componentPools)
        pool->Compact(rowFills, newCount);
}

void World::LeaveArchetype(const EntityData& slot)
{
    if (!slot.archetype)
        return;

    Archetype& archetype = *slot.archetype;
    const int hole = slot.archetypeIdx;
    for (const auto& pool : archetype.componentPools)
        pool->SwapAndRemoveComponentMoved(hole);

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
