#pragma once

#include "ecs/Archetype.h"
#include "ecs/EntityDataList.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Zorva::Ecs {

class World;

/// A recorded add or removal, small because playback reads every one in each of its passes. Removals keep no value.
struct ComponentOperation
{
    bool IsAdd() const { return dataIdx >= 0; }

    /// Writes the record with two stores, which a loop that records many keeps up with best.
    void Record(EntityId entity, int data, std::uint8_t id, bool isNew)
    {
        entityId = entity;
        const std::uint64_t rest =
            static_cast<std::uint32_t>(data) | std::uint64_t{id} << 32 | std::uint64_t{isNew} << 40;
        std::memcpy(reinterpret_cast<std::byte*>(this) + sizeof(EntityId), &rest, sizeof(rest));
    }

    EntityId entityId;
    /// The index of the value in the add pool of the type, or -1 for a removal.
    int dataIdx = -1;
    std::uint8_t componentId = 0;
    /// Whether this is the add that gives the entity the component, as found when the sets are edited. It is recorded
    /// true.
    bool newComponent = false;
};
static_assert(BitSet::Capacity <= 256, "a component id must fit a byte of a ComponentOperation");
static_assert(std::endian::native == std::endian::little && sizeof(ComponentOperation) == 16 &&
                  offsetof(ComponentOperation, dataIdx) == 8 && offsetof(ComponentOperation, componentId) == 12 &&
                  offsetof(ComponentOperation, newComponent) == 13,
              "the layout that `Record` writes");

/// The recorded values of one component type.
class IOperationPool
{
public:
    virtual ~IOperationPool() = default;

    /// Writes the values of the adds from `next` on for as long as they are of this pool's type, and leaves `next` at
    /// the first one that is not, or at the one whose hook failed. Runs after every entity of the batch has moved.
    virtual void Execute(const World& world, const ECSDynamicArray<ComponentOperation>& operations, int& next,
                         int end) = 0;
    /// The same for a batch whose entities are all in `archetype`, each with one operation, the entity of operation i
    /// in row `rowOfFirst + i`. It runs no hook: where the type has an assign hook it returns false and leaves the
    /// operations to `Execute`.
    virtual bool ExecuteInRows(const Archetype& archetype, int rowOfFirst,
                               const ECSDynamicArray<ComponentOperation>& operations, int& next, int end) = 0;
    /// Stands in for `Execute` once a hook has failed: it runs no hook, and so it cannot fail. It is given the slots
    /// of live entities only.
    virtual void ExecuteWithoutHook(const EntityData& slot, int operationIdx) = 0;
    virtual void Reset() = 0;
    /// Whether no value has been recorded since the last `Reset`.
    virtual bool IsEmpty() const = 0;
};

/// Writes a component of an entity whose archetype has a pool for it. Only a new one goes through the assign hook.
template <Component T>
inline void StoreComponent(const EntityData& slot, T value, bool newComponent)
{
    ComponentPool<T>& pool = Require(Require(slot.archetype, "the archetype").GetComponentPool<T>(), "the pool");
    if (newComponent)
        pool.SetNewComponent(slot.archetypeIdx, std::move(value));
    else
        pool[slot.archetypeIdx] = std::move(value);
}

template <Component T>
class AddOperationPool final : public IOperationPool
{
public:
    /// Returns the index of the value.
    int Add(T componentValue)
    {
        values.Add() = std::move(componentValue);
        return values.numberOfItems - 1;
    }

    void Execute(const World& world, const ECSDynamicArray<ComponentOperation>& operations, int& next,
                 int end) override;

    bool ExecuteInRows(const Archetype& archetype, int rowOfFirst,
                       const ECSDynamicArray<ComponentOperation>& operations, int& next, int end) override
    {
        if (ComponentPool<T>::Assign)
            return false;
        CheckedIndex(end - 1, operations.numberOfItems);
        const ComponentOperation* const recorded = operations.begin();
        ECSChunkArray<T>& column =
            Require(archetype.template GetComponentPool<T>(), "the pool of a batch's archetype").components;
        // The rows are checked at once, and written a chunk at a time.
        CheckedIndex(rowOfFirst + next, column.Capacity());
        CheckedIndex(rowOfFirst + end - 1, column.Capacity());
        const int id = ComponentInfo<T>::id;
        T* chunk = nullptr;
        int chunkFirst = 0;
        for (; next < end; ++next)
        {
            const ComponentOperation& operation = recorded[next];
            if (!operation.IsAdd() || operation.componentId != id)
                break;
            const int row = rowOfFirst + next;
            if (!chunk || row - chunkFirst >= ChunkSize)
            {
                chunkFirst = row - row % ChunkSize;
                chunk = &column.UncheckedItem(chunkFirst);
            }
            chunk[row - chunkFirst] = std::move(values[operation.dataIdx]);
        }
        return true;
    }

    void ExecuteWithoutHook(const EntityData& slot, int operationIdx) override
    {
        ComponentPool<T>* pool = slot.archetype ? slot.archetype->GetComponentPool<T>() : nullptr;
        if (pool && slot.componentBitSet.IsBitSet(ComponentInfo<T>::id))
            (*pool)[slot.archetypeIdx] = std::move(values[operationIdx]);
    }

    void Reset() override
    {
        // A value that was never stored must not keep what it owns alive.
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (T& value : values)
                value = T();
        values.numberOfItems = 0;
    }

    bool IsEmpty() const override { return values.numberOfItems == 0; }

private:
    static constexpr int InitialCapacity = 32;

    ECSDynamicArray<T> values{InitialCapacity};
};

} // namespace Zorva::Ecs
