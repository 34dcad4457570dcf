#pragma once

#include "ecs/Archetype.h"
#include "ecs/EntityDataList.h"

namespace Zorva::Ecs {

/// Recorded operations of one kind. It is given the slots of live entities only.
class IOperationPool
{
public:
    virtual ~IOperationPool() = default;

    /// Runs before the entity moves.
    virtual void UpdateBitSet(EntityData& slot, int operationIdx) = 0;
    /// Runs after every entity of the batch has moved.
    virtual void Execute(const EntityData& slot, int operationIdx) = 0;
    /// Stands in for `Execute` once a hook has failed: it runs no hook, and so it cannot fail.
    virtual void ExecuteWithoutHook(const EntityData& slot, int operationIdx) = 0;
    virtual void Reset() = 0;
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
struct AddComponentOperation
{
    T componentValue = T();
    /// Whether this is the operation that gives the entity the component.
    bool newComponent = false;
};

template <Component T>
class AddOperationPool final : public IOperationPool
{
public:
    /// Returns the index of the record.
    int Add(T componentValue)
    {
        operations.Add().componentValue = std::move(componentValue);
        return operations.numberOfItems - 1;
    }

    void UpdateBitSet(EntityData& slot, int operationIdx) override
    {
        operations[operationIdx].newComponent = !slot.componentBitSet.IsBitSet(ComponentInfo<T>::id);
        slot.componentBitSet.SetBit(ComponentInfo<T>::id);
    }

    void Execute(const EntityData& slot, int operationIdx) override
    {
        // A later removal in the batch may have taken the component away again.
        if (!slot.componentBitSet.IsBitSet(ComponentInfo<T>::id))
            return;
        AddComponentOperation<T>& operation = operations[operationIdx];
        StoreComponent(slot, std::move(operation.componentValue), operation.newComponent);
    }

    void ExecuteWithoutHook(const EntityData& slot, int operationIdx) override
    {
        ComponentPool<T>* pool = slot.archetype ? slot.archetype->GetComponentPool<T>() : nullptr;
        if (pool && slot.componentBitSet.IsBitSet(ComponentInfo<T>::id))
            (*pool)[slot.archetypeIdx] = std::move(operations[operationIdx].componentValue);
    }

    void Reset() override
    {
        // A value that was never stored must not keep what it owns alive.
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (AddComponentOperation<T>& operation : operations)
                operation.componentValue = T();
        operations.numberOfItems = 0;
    }

private:
    static constexpr int InitialCapacity = 32;

    ECSDynamicArray<AddComponentOperation<T>> operations{InitialCapacity};
};

/// Keeps no records and serves every type: the index of a removal is its component id.
class RemoveOperationPool final : public IOperationPool
{
public:
    void UpdateBitSet(EntityData& slot, int componentId) override { slot.componentBitSet.ClearBit(componentId); }
    void Execute(const EntityData&, int) override {}
    void ExecuteWithoutHook(const EntityData&, int) override {}
    void Reset() override {}
};

} // namespace Zorva::Ecs
