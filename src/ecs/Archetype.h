#pragma once

#include "ecs/BitSet.h"
#include "ecs/ComponentPool.h"
#include "ecs/ECSDynamicArray.h"
#include "ecs/Entity.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Zorva::Ecs {

class Archetype;

/// The plan for moving an entity's row from one archetype to another, made the first time that an entity takes that
/// way and kept, since archetypes and their pools never go away.
struct Edge
{
    struct Column
    {
        IComponentPool* from;
        IComponentPool* to;
    };

    /// A column of a type whose values are copied byte by byte, with what that needs at hand.
    struct PlainColumn
    {
        /// The pool's place in the `componentPools` of `from` and of `to`, which is -1 for a type that the move
        /// drops.
        int from;
        int to;
        const std::byte* plainDefault;
        int size;
        IComponentPool* fromPool;
        IComponentPool* toPool;
    };

    /// `from` is null for an entity that has no archetype yet.
    Edge(Archetype* from, Archetype& to);

    /// Whether the move would drop a component whose type has a reset hook.
    inline bool DropsHooked() const;

    /// The types in both whose values are copied byte by byte.
    std::span<const PlainColumn> PlainCarried() const { return std::span(plain).first(plainCarriedCount); }
    /// The types only in `from` whose values are bytes. Only `from` and the default are used.
    std::span<const PlainColumn> PlainDropped() const { return std::span(plain).subspan(plainCarriedCount); }

    Archetype* const from;
    Archetype* const to;
    /// The types in both, apart from those in `PlainCarried`.
    std::vector<Column> carried;
    /// The types only in `from`, apart from those in `PlainDropped`.
    std::vector<IComponentPool*> dropped;
    /// `PlainCarried` and then `PlainDropped`, so that a move of one row walks them in one loop.
    std::vector<PlainColumn> plain;
    std::size_t plainCarriedCount = 0;
    /// The size of `plain`, at hand without a division.
    std::size_t plainCount = 0;
    /// Whether `carried` and `dropped` are both empty.
    bool onlyPlain = true;
    BitSet droppedSet;

private:
    void FindDropsHooked() const;

    // Found again whenever a reset hook changes.
    mutable bool dropsHooked = false;
    mutable int hookRevisionSeen = -1;
};

/// The ways out of one archetype.
class Edges
{
public:
    /// By component id: the way that gaining or losing that type last took. Only a hint, to be compared with the wanted
    /// set.
    Edge*& Hint(int componentId) { return At(hints, componentId); }

    /// The way from `from`, which owns these, to `to`. It is made if it is missing.
    Edge& To(Archetype* from, Archetype& to);

private:
    std::array<Edge*, BitSet::Capacity> hints{};
    std::vector<std::unique_ptr<Edge>> all;
    Edge* recent = nullptr;
};

/// All entities that hold exactly one set of components. An entity has the same index in `entities` and in every pool,
/// and the list's count is the count of every pool.
class Archetype
{
public:
    explicit Archetype(const BitSet& componentBitSet);

    /// Null for a type that is not in the set.
    IComponentPool* GetComponentPool(int componentId) const { return At(poolsById, componentId); }

    template <Component T>
    ComponentPool<T>* GetComponentPool() const
    {
        return static_cast<ComponentPool<T>*>(GetComponentPool(ComponentInfo<T>::Id()));
    }

    /// The same for a type that is known to be registered.
    template <Component T>
    ComponentPool<T>* PoolOf() const
    {
        return static_cast<ComponentPool<T>*>(GetComponentPool(ComponentInfo<T>::id));
    }

    /// The types of the set that have a reset hook.
    const BitSet& HookedComponents()
    {
        if (hookRevisionSeen != resetHookRevision) [[unlikely]]
            FindHookedComponents();
        return hookedComponents;
    }

    /// The rows that every pool has room for. Only `Reserve` grows the pools, so that they all keep this capacity and
    /// one row's chunk and place serve each of them.
    int RowCapacity() const { return rowCapacity; }

    /// The chunks of all pools, in the order of `componentPools`, that hold row `row`, which lies below the capacity.
    /// A move finds the values of all of its columns from these.
    std::byte* const* ChunksOf(std::size_t row) const
    {
        return chunkTable.data() + (row / ChunkSize << chunkTableShift);
    }

    /// Makes room in every pool for `rows` rows.
    void Reserve(int rows)
    {
        if (rows > rowCapacity) [[unlikely]]
            Grow(rows);
    }

    std::string ToString() const;

    const BitSet componentBitSet;
    ECSDynamicArray<Entity> entities;
    /// Ascending, and index-aligned with `componentPools`.
    const std::vector<int> componentIds;
    std::vector<std::unique_ptr<IComponentPool>> componentPools;
    Edges edges;

private:
    void FindHookedComponents();
    [[gnu::noinline]] void Grow(int rows);
    void AddChunkRow(std::size_t chunk);

    BitSet hookedComponents;
    int hookRevisionSeen = 0;
    /// A pool starts with one chunk.
    int rowCapacity = ChunkSize;
    /// By chunk, then by pool, with room for a power of two of pools so that a row finds its chunks with a shift.
    std::vector<std::byte*> chunkTable;
    int chunkTableShift = 0;
    std::array<IComponentPool*, BitSet::Capacity> poolsById{};
};

inline bool Edge::DropsHooked() const
{
    if (hookRevisionSeen != resetHookRevision) [[unlikely]]
        FindDropsHooked();
    return dropsHooked;
}

} // namespace Zorva::Ecs
