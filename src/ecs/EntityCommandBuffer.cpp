#include "ecs/EntityCommandBuffer.h"

#include "ecs/ComponentIdManager.h"
#include "ecs/World.h"

#include <algorithm>
#include <utility>

namespace Zorva::Ecs {

namespace {

constexpr int InitialDestructionCapacity = 32;
constexpr int InitialOperationCapacity = 1024;

} // namespace

EntityCommandBuffer::EntityCommandBuffer(World& world)
    : world(world), destroyedEntities(InitialDestructionCapacity), componentOperations(InitialOperationCapacity)
{
}

void EntityCommandBuffer::RemoveComponent(EntityId entity, int componentId)
{
    componentOperations.Add() = {&removeOperationPool, entity, componentId};
}

void EntityCommandBuffer::CreateAddOperationPool(int componentId)
{
    std::unique_ptr<IOperationPool>& pool = At(addOperationPoolMap, componentId);
    pool = ComponentIdManager::GetComponentType(componentId).createAddOperationPool();
    usedOperationPools.push_back(pool.get());
}

/// A pass must be done with its arguments by the time a hook runs. `next` is left at the operation that failed.
template <class Pass>
void EntityCommandBuffer::ForEachLiveOperation(int& next, int end, Pass pass)
{
    for (; next < end; ++next)
    {
        const ComponentOperation& operation = componentOperations[next];
        if (world.IsEntityAlive(operation.entityId))
            pass(operation, world.entityDataList[operation.entityId.idx]);
    }
}

void EntityCommandBuffer::PlayBack()
{
    // What a loop inside a hook records is left to the playback under way, as its next batch.
    if (playingBack)
        return;

    playingBack = true;
    Batch batch;
    try
    {
        while (TakeNextBatch(batch))
            Play(batch);
    }
    catch (...)
    {
        Abandon(batch);
        Clear();
        throw;
    }
    Clear();
}

bool EntityCommandBuffer::TakeNextBatch(Batch& batch) const
{
    batch = {.firstDestroyed = batch.endDestroyed,
             .endDestroyed = destroyedEntities.numberOfItems,
             .firstOperation = batch.endOperation,
             .endOperation = componentOperations.numberOfItems,
             .endMoved = batch.endOperation,
             .endWritten = batch.endOperation};
    return batch.firstDestroyed < batch.endDestroyed || batch.firstOperation < batch.endOperation;
}

void EntityCommandBuffer::Play(Batch& batch)
{
    for (int i = batch.firstDestroyed; i < batch.endDestroyed; ++i)
        world.DestroyEntity(destroyedEntities[i]);

    int edited = batch.firstOperation;
    ForEachLiveOperation(edited, batch.endOperation, [](const ComponentOperation& operation, EntityData& slot) {
        operation.operationPool->UpdateBitSet(slot, operation.dataIdx);
    });
    ForEachLiveOperation(batch.endMoved, batch.endOperation,
                         [this](const ComponentOperation& operation, const EntityData& slot) {
                             world.ChangeArchetype(operation.entityId, world.CreateArchetype(slot.componentBitSet));
                         });
    batch.writingValues = true;
    ForEachLiveOperation(batch.endWritten, batch.endOperation,
                         [](const ComponentOperation& operation, const EntityData& slot) {
                             operation.operationPool->Execute(slot, operation.dataIdx);
                         });
}

/// The value that a failing hook was given is gone. An entity counts as moved once the move pass has reached it,
/// since it moves on its first visit. Entities are told apart by their whole ids: an operation on a dead handle may
/// come before those on the entity that has its slot now.
void EntityCommandBuffer::Abandon(const Batch& batch)
{
    constexpr auto order = [](EntityId entity) { return std::pair(entity.idx, entity.generationId); };
    std::vector<std::pair<int, int>> moved;
    for (int i = batch.firstOperation; i < batch.endMoved; ++i)
        moved.push_back(order(componentOperations[i].entityId));
    std::ranges::sort(moved);

    int next = batch.writingValues ? batch.endWritten + 1 : batch.firstOperation;
    ForEachLiveOperation(next, batch.endOperation, [&](const ComponentOperation& operation, EntityData& slot) {
        if (std::ranges::binary_search(moved, order(operation.entityId)))
            operation.operationPool->ExecuteWithoutHook(slot, operation.dataIdx);
        else
            slot.CancelChange();
    });
}

void EntityCommandBuffer::Clear()
{
    componentOperations.numberOfItems = 0;
    destroyedEntities.numberOfItems = 0;
    for (IOperationPool* pool : usedOperationPools)
        pool->Reset();
    playingBack = false;
}

} // namespace Zorva::Ecs
