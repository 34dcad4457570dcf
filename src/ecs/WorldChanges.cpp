#include "ecs/World.h"

#include <algorithm>
#include <cstring>
#include <utility>

// The structural changes. Reset hooks run foreign code, which may throw or change the world, so every change runs
// them first, while pools and entity lists are still aligned, and then looks at the entity afresh. The moves
// themselves follow the plan on the edge between the two archetypes, and run no foreign code.

namespace Zorva::Ecs {

namespace {

/// A row's chunks in every pool of its archetype, and its place in them.
struct Row
{
    /// `row` lies below the archetype's capacity.
    Row(const Archetype& archetype, int row)
        : chunks(archetype.ChunksOf(static_cast<std::size_t>(row))), place(static_cast<std::size_t>(row) % ChunkSize)
    {
    }

    std::byte* In(int pool, std::size_t size) const { return chunks[pool] + place * size; }

    std::byte* const* chunks;
    std::size_t place;
};

/// Copies `value` to `target` and `last` to `value`, then the default to `last`. A switch on the common sizes lets the
/// compiler copy each of them with a move or two.
template <std::size_t Size>
[[gnu::always_inline]] inline void CopyThree(std::byte* target, std::byte* value, std::byte* last,
                                             const std::byte* plainDefault, std::size_t size)
{
    if constexpr (Size != 0)
        size = Size;
    if (target)
        std::memcpy(target, value, size);
    if (value != last)
        std::memcpy(value, last, size);
    std::memcpy(last, plainDefault, size);
}

inline void CopyThree(std::byte* target, std::byte* value, std::byte* last, const std::byte* plainDefault,
                      std::size_t size)
{
    switch (size)
    {
    case 4:
        return CopyThree<4>(target, value, last, plainDefault, size);
    case 8:
        return CopyThree<8>(target, value, last, plainDefault, size);
    case 12:
        return CopyThree<12>(target, value, last, plainDefault, size);
    case 16:
        return CopyThree<16>(target, value, last, plainDefault, size);
    case 24:
        return CopyThree<24>(target, value, last, plainDefault, size);
    case 32:
        return CopyThree<32>(target, value, last, plainDefault, size);
    default:
        return CopyThree<0>(target, value, last, plainDefault, size);
    }
}

/// The value at `hole` moves to `target`, or nowhere for a type that the move drops, the last value fills the hole
/// and the default is left in the last row. The rows lie below the capacity that the archetypes share among their
/// pools, so they need no other check.
inline void MovePlain(const Edge::PlainColumn& column, const Row& hole, const Row& last, const Row& target)
{
    const auto size = static_cast<std::size_t>(column.size);
    CopyThree(column.to >= 0 ? target.In(column.to, size) : nullptr, hole.In(column.from, size),
              last.In(column.from, size), column.plainDefault, size);
}

/// The first `Count` plain columns, unrolled.
template <std::size_t Count>
[[gnu::always_inline]] inline void MovePlain(const Edge::PlainColumn* columns, const Row& hole, const Row& last,
                                             const Row& target)
{
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (MovePlain(columns[Index], hole, last, target), ...);
    }(std::make_index_sequence<Count>());
}

/// The columns of a move whose types are not plain.
[[gnu::noinline]] void MoveOthers(const Edge& edge, int hole, int last, int target)
{
    for (const Edge::Column& column : edge.carried)
        column.from->MoveRowTo(*column.to, hole, last, target);
    for (IComponentPool* pool : edge.dropped)
        pool->SwapAndRemoveComponentMoved(hole, last);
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
    LeaveArchetype(entityDataList[entityId.idx]);
    entityDataList.Free(entityId.idx);
}

[[gnu::flatten]] bool World::Attach(EntityId entityId, int componentId)
{
    EntityData& slot = entityDataList[entityId.idx];
    slot.componentBitSet.SetBit(componentId);
    if (slot.archetype && slot.archetype->GetComponentPool(componentId))
        return false;
    if (slot.generationId == entityId.generationId)
        MoveLive(entityId, slot, FindEdge(slot, componentId));
    return true;
}

[[gnu::flatten]] void World::RemoveComponent(EntityId entityId, int componentId)
{
    if (IsLocked())
        return entityCommandBuffer.RemoveComponent(entityId, componentId);

    EntityData& slot = entityDataList[entityId.idx];
    if (!IsEntityAlive(entityId) || !slot.componentBitSet.IsBitSet(componentId))
        return;
    slot.componentBitSet.ClearBit(componentId);
    MoveLive(entityId, slot, FindEdge(slot, componentId));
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
    EntityData& slot = entityDataList[entityId.idx];
    if (slot.generationId == entityId.generationId)
        MoveLive(entityId, slot, edge);
}

/// The same for the entity of `slot`, which is alive.
inline void World::MoveLive(EntityId entityId, EntityData& slot, Edge& edge)
{
    if (edge.from == edge.to)
        return;
    if (edge.DropsHooked()) [[unlikely]]
        return ChangeArchetypeWithHooks(entityId, edge);
    MoveRow(entityId, slot, edge);
}

[[gnu::noinline]] void World::ChangeArchetypeWithHooks(EntityId entityId, Edge& edge)
{
    RunResetHooks(entityId, edge.to->componentBitSet);
    // A hook that moved or destroyed the entity has carried this change out along with its own.
    if (!IsEntityAlive(entityId) || entityDataList[entityId.idx].archetype != edge.from)
        return;
    MoveRow(entityId, entityDataList[entityId.idx], edge);
}

/// The archetype's last entity fills the hole, in the entity list and in every pool. The plain columns go last, when
/// little else is needed, so that the rows stay at hand: nothing can tell when bytes are copied.
inline void World::MoveRow(EntityId entityId, EntityData& slot, const Edge& edge)
{
    Archetype& to = *edge.to;
    const int target = to.entities.numberOfItems;
    to.Reserve(target + 1);
    Archetype* const from = edge.from;
    int hole = 0;
    int last = 0;
    if (from)
    {
        ECSDynamicArray<Entity>& entities = from->entities;
        hole = static_cast<int>(CheckedIndex(slot.archetypeIdx, entities.numberOfItems));
        last = entities.numberOfItems - 1;
        if (!edge.onlyPlain) [[unlikely]]
            MoveOthers(edge, hole, last, target);
        // Both rows lie below the count, which was checked against the capacity.
        Entity* const list = entities.begin();
        const Entity moved = list[last];
        entities.numberOfItems = last;
        list[hole] = moved;
        entityDataList[moved.id.idx].archetypeIdx = hole;
    }

    slot.archetype = &to;
    slot.componentBitSet = to.componentBitSet;
    slot.archetypeIdx = target;
    to.entities.Add() = {this, entityId.idx, entityId.generationId};

    // An entity that had no archetype has no values to move.
    if (!from)
        return;
    const Row holeRow(*from, hole);
    const Row lastRow(*from, last);
    const Row targetRow(to, target);
    // Unrolled for the common counts of columns.
    const Edge::PlainColumn* columns = edge.plain.data();
    switch (edge.plainCount)
    {
    case 0:
        break;
    case 1:
        MovePlain<1>(columns, holeRow, lastRow, targetRow);
        break;
    case 2:
        MovePlain<2>(columns, holeRow, lastRow, targetRow);
        break;
    case 3:
        MovePlain<3>(columns, holeRow, lastRow, targetRow);
        break;
    case 4:
        MovePlain<4>(columns, holeRow, lastRow, targetRow);
        break;
    default:
        for (const Edge::PlainColumn& column : edge.plain)
            MovePlain(column, holeRow, lastRow, targetRow);
    }
}

/// Does what moving the entity of each operation by `MoveRow` would do, for as long as each makes the edge's move, is
/// dead, or is in place already, and returns how many operations that is. It goes column by column: the entity lists
/// change as they would, while `rowOrigins` notes where the values of each row are until the columns follow. A value
/// only ever moves from the end into a hole, so the rows that are left are filled from rows beyond the new end, and
/// the moved rows are read before anything is overwritten.
int World::MoveRows(const Edge& edge, std::span<const ComponentOperation> operations)
{
    Archetype& from = *edge.from;
    Archetype& to = *edge.to;
    ECSDynamicArray<Entity>& list = from.entities;
    for (int row = static_cast<int>(rowOrigins.size()); row < list.numberOfItems; ++row)
        rowOrigins.push_back(row);
    movedRows.clear();
    holes.clear();

    std::size_t done = 0;
    for (; done < operations.size(); ++done)
    {
        const EntityId entityId = operations[done].entityId;
        EntityData& slot = entityDataList[entityId.idx];
        if (slot.generationId != entityId.generationId)
            continue;
        if (slot.archetype != &from || !slot.componentBitSet.IsSame(to.componentBitSet))
        {
            if (slot.archetype && slot.archetype->componentBitSet.IsSame(slot.componentBitSet))
                continue;
            break;
        }

        const int hole = static_cast<int>(CheckedIndex(slot.archetypeIdx, list.numberOfItems));
        const int lastRow = --list.numberOfItems;
        int& origin = rowOrigins[static_cast<std::size_t>(hole)];
        movedRows.push_back(origin);
        holes.push_back(hole);
        origin = rowOrigins[static_cast<std::size_t>(lastRow)];
        const Entity last = list[lastRow];
        list[hole] = last;
        entityDataList[last.id.idx].archetypeIdx = hole;

        slot.archetype = &to;
        slot.componentBitSet = to.componentBitSet;
        slot.archetypeIdx = to.entities.numberOfItems;
        to.entities.Add() = {this, entityId.idx, entityId.generationId};
    }

    const int newCount = list.numberOfItems;
    rowFills.clear();
    for (const int hole : holes)
    {
        int& origin = rowOrigins[static_cast<std::size_t>(hole)];
        if (hole < newCount && origin != hole)
            rowFills.push_back({hole, origin});
        origin = hole;
    }
    const int first = to.entities.numberOfItems - static_cast<int>(movedRows.size());
    to.Reserve(to.entities.numberOfItems);
    for (const Edge::PlainColumn& column : edge.PlainCarried())
        column.fromPool->AppendRowsTo(*column.toPool, movedRows, first);
    for (const Edge::Column& column : edge.carried)
        column.from->AppendRowsTo(*column.to, movedRows, first);
    const int oldCount = newCount + static_cast<int>(movedRows.size());
    for (const auto& pool : from.componentPools)
        pool->Compact(rowFills, newCount, oldCount);
    return static_cast<int>(done);
}

/// Where the operations begin with one for each entity of the edge's `from`, in the order of its list, as a loop over
/// it records them, and each of them makes the edge's move, the whole archetype moves: the values keep their order, so
/// each column moves as one block. Returns how many operations that is, or 0, having changed nothing, where it is not
/// so.
int World::MoveAll(const Edge& edge, std::span<const ComponentOperation> operations)
{
    Archetype& from = *edge.from;
    Archetype& to = *edge.to;
    ECSDynamicArray<Entity>& list = from.entities;
    const int count = list.numberOfItems;
    if (count == 0 || std::ssize(operations) < count)
        return 0;

    // The slots are moved as they are checked, and put back if one of them does not fit, so that they are read once.
    // Each slot's set is the wanted one already.
    ECSDynamicArray<Entity>& targetList = to.entities;
    const int first = targetList.numberOfItems;
    Entity* targets = targetList.Extend(count);
    const Entity* entities = list.begin();
    for (int i = 0; i < count; ++i)
    {
        const Entity entity = entities[i];
        EntityData& slot = entityDataList[entity.id.idx];
        if (entity.id != operations[static_cast<std::size_t>(i)].entityId ||
            !slot.componentBitSet.IsSame(to.componentBitSet)) [[unlikely]]
        {
            for (int k = 0; k < i; ++k)
            {
                EntityData& moved = entityDataList[entities[k].id.idx];
                moved.archetype = &from;
                moved.archetypeIdx = k;
            }
            targetList.numberOfItems = first;
            return 0;
        }
        slot.archetype = &to;
        slot.archetypeIdx = first + i;
        targets[i] = entity;
    }
    list.numberOfItems = 0;
    to.Reserve(first + count);
    for (const Edge::PlainColumn& column : edge.PlainCarried())
        column.fromPool->MoveAllTo(*column.toPool, count, first);
    for (const Edge::Column& column : edge.carried)
        column.from->MoveAllTo(*column.to, count, first);
    for (const Edge::PlainColumn& column : edge.PlainDropped())
        column.fromPool->Compact({}, 0, count);
    for (IComponentPool* pool : edge.dropped)
        pool->Compact({}, 0, count);
    return count;
}

void World::LeaveArchetype(const EntityData& slot)
{
    if (!slot.archetype)
        return;

    Archetype& archetype = *slot.archetype;
    ECSDynamicArray<Entity>& entities = archetype.entities;
    const int hole = static_cast<int>(CheckedIndex(slot.archetypeIdx, entities.numberOfItems));
    const int last = entities.numberOfItems - 1;
    for (const auto& pool : archetype.componentPools)
        pool->SwapAndRemoveComponentMoved(hole, last);

    const Entity moved = entities[last];
    entities.numberOfItems = last;
    entities[hole] = moved;
    entityDataList[moved.id.idx].archetypeIdx = hole;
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
