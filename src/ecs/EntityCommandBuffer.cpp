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
        ComponentOperation& operation = componentOperations[next];
        if (EntityData& slot = world.entityDataList[operation.entityId.idx];
            slot.generationId == operation.entityId.generationId)
            pass(operation, slot);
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

    EditSets(batch.firstOperation, batch.endOperation);
    sweep = {};
    MoveEntities(batch.endMoved, batch.endOperation);
    batch.writingValues = true;
    WriteValues(batch.endWritten, batch.endOperation);
}

/// Runs no foreign code, so the list stays where it is and the range is checked once.
void EntityCommandBuffer::EditSets(int first, int end)
{
    if (first >= end)
        return;
    CheckedIndex(end - 1, componentOperations.numberOfItems);
    ComponentOperation* const operations = componentOperations.begin();
    for (int next = first; next < end; ++next)
    {
        ComponentOperation& operation = operations[next];
        EntityData& slot = world.entityDataList[operation.entityId.idx];
        if (slot.generationId != operation.entityId.generationId)
            continue;
        BitSet& set = slot.componentBitSet;
        if (!operation.IsAdd())
            set.ClearBit(operation.componentId);
        else if (set.TestAndSetBit(operation.componentId))
            operation.newComponent = false;
    }
}

/// Each entity moves on its first visit, and later visits find it in place. Where many entities that follow one
/// another make the same move without hooks, they move at once.
void EntityCommandBuffer::MoveEntities(int& next, int end)
{
    const int first = next;
    while (next < end)
    {
        const ComponentOperation& operation = componentOperations[next];
        const EntityData& slot = world.entityDataList[operation.entityId.idx];
        if (!world.IsEntityAlive(operation.entityId) ||
            (slot.archetype && slot.archetype->componentBitSet.IsSame(slot.componentBitSet)))
        {
            ++next;
            continue;
        }

        const EntityId entityId = operation.entityId;
        Edge& edge = world.FindEdge(slot, operation.componentId);
        if (edge.from && !edge.DropsHooked() && FollowsSuit(next + 1, end, edge))
        {
            const std::span<const ComponentOperation> rest{&componentOperations[next],
                                                           static_cast<std::size_t>(end - next)};
            const int moved = world.MoveAll(edge, rest);
            // When one archetype's move is the whole batch, nothing moves after it, and each operation's entity is
            // found by its place in the batch.
            if (moved > 0 && next == first && moved == end - next)
                sweep = {.archetype = edge.to, .rowOfFirst = edge.to->entities.numberOfItems - moved - next};
            next += moved > 0 ? moved : world.MoveRows(edge, rest);
            continue;
        }
        world.ChangeArchetype(entityId, edge);
        ++next;
    }
}

/// Whether the operation at `next` makes the edge's move too, so that moving the two, and any that follow, column by
/// column costs less than one by one.
bool EntityCommandBuffer::FollowsSuit(int next, int end, const Edge& edge) const
{
    if (next == end)
        return false;
    const EntityId entityId = componentOperations[next].entityId;
    const EntityData& slot = world.entityDataList[entityId.idx];
    return slot.generationId == entityId.generationId && slot.archetype == edge.from &&
           slot.componentBitSet.IsSame(edge.to->componentBitSet);
}

void EntityCommandBuffer::WriteValues(int& next, int end)
{
    // Every add has its value in a pool, so without values there is nothing to write.
    if (std::ranges::all_of(usedOperationPools, [](const IOperationPool* pool) { return pool->IsEmpty(); }))
        return;
    if (sweep.archetype)
    {
        while (next < end)
        {
            if (const ComponentOperation& operation = componentOperations[next]; !operation.IsAdd())
                ++next;
            else if (!At(addOperationPoolMap, operation.componentId)
                          ->ExecuteInRows(*sweep.archetype, sweep.rowOfFirst, componentOperations, next, end))
                break;
        }
    }
    while (next < end)
        if (const ComponentOperation& operation = componentOperations[next]; operation.IsAdd())
            At(addOperationPoolMap, operation.componentId)->Execute(world, componentOperations, next, end);
        else
            ++next;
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
        if (!std::ranges::binary_search(moved, order(operation.entityId)))
            slot.CancelChange();
        else if (operation.IsAdd())
            At(addOperationPoolMap, operation.componentId)->ExecuteWithoutHook(slot, operation.dataIdx);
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
