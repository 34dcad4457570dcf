#include "ecs/EntityCommandBuffer.h"

#include "ecs/ComponentIdManager.h"
#include "ecs/World.h"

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

/// A pass must be done with its arguments by the time a hook runs.
template <class Pass>
void EntityCommandBuffer::ForEachLiveOperation(Batch batch, Pass pass)
{
    for (int i = batch.firstOperation; i < batch.endOperation; ++i)
    {
        const ComponentOperation& operation = componentOperations[i];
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
        ForEachLiveOperation(batch, [](const ComponentOperation&, EntityData& slot) { slot.CancelChange(); });
        Clear();
        throw;
    }
    Clear();
}

bool EntityCommandBuffer::TakeNextBatch(Batch& batch) const
{
    batch = {batch.endDestroyed, destroyedEntities.numberOfItems, batch.endOperation,
             componentOperations.numberOfItems};
    return batch.firstDestroyed < batch.endDestroyed || batch.firstOperation < batch.endOperation;
}

void EntityCommandBuffer::Play(Batch batch)
{
    for (int i = batch.firstDestroyed; i < batch.endDestroyed; ++i)
        world.DestroyEntity(destroyedEntities[i]);

    ForEachLiveOperation(batch, [](const ComponentOperation& operation, EntityData& slot) {
        operation.operationPool->UpdateBitSet(slot, operation.dataIdx);
    });
    ForEachLiveOperation(batch, [this](const ComponentOperation& operation, const EntityData& slot) {
        world.ChangeArchetype(operation.entityId, world.CreateArchetype(slot.componentBitSet));
    });
    ForEachLiveOperation(batch, [](const ComponentOperation& operation, const EntityData& slot) {
        operation.operationPool->Execute(slot, operation.dataIdx);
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
