#pragma once

#include "ecs/OperationPools.h"

#include <array>
#include <memory>
#include <vector>

namespace Zorva::Ecs {

/// Records the structural changes that are asked for while loops run. Recording examines and merges nothing.
class EntityCommandBuffer
{
public:
    explicit EntityCommandBuffer(World& world);

    template <Component T>
    void AddComponent(EntityId entity, T component)
    {
        AddOperationPool<T>& pool = GetAddOperationPool<T>();
        const int dataIdx = pool.Add(std::move(component));
        // Most adds are new, so that editing the sets seldom has to write the record again.
        componentOperations.Add().Record(entity, dataIdx, static_cast<std::uint8_t>(ComponentInfo<T>::id), true);
    }

    void RemoveComponent(EntityId entity, int componentId)
    {
        const auto id = static_cast<std::uint8_t>(CheckedIndex(componentId, BitSet::Capacity));
        componentOperations.Add().Record(entity, -1, id, false);
    }
    void DestroyEntity(EntityId entity) { destroyedEntities.Add() = entity; }

    /// Destroys first, then moves each changed entity once, then writes the values in recording order. Dead entities
    /// are skipped. If a hook throws, the entities that have moved get the rest of their values without hooks, the
    /// others keep their old component sets, and the rest of the batch is dropped: the buffer is always empty
    /// afterwards.
    void ExecuteOperations()
    {
        if (componentOperations.numberOfItems > 0 || destroyedEntities.numberOfItems > 0)
            PlayBack();
    }

private:
    /// A range of each list. The passes walk it by index, because a hook may make the lists grow.
    struct Batch
    {
        int firstDestroyed = 0;
        int endDestroyed = 0;
        int firstOperation = 0;
        int endOperation = 0;
        // How far the last two passes came, should a hook throw.
        int endMoved = 0;
        int endWritten = 0;
        bool writingValues = false;
    };

    template <Component T>
    AddOperationPool<T>& GetAddOperationPool()
    {
        const std::unique_ptr<IOperationPool>& pool = At(addOperationPoolMap, ComponentInfo<T>::Id());
        if (!pool) [[unlikely]]
            CreateAddOperationPool(ComponentInfo<T>::id);
        return static_cast<AddOperationPool<T>&>(*pool);
    }

    void CreateAddOperationPool(int componentId);
    void PlayBack();
    bool TakeNextBatch(Batch& batch) const;
    void Play(Batch& batch);
    void EditSets(int first, int end);
    void MoveEntities(int& next, int end);
    bool FollowsSuit(int next, int end, const Edge& edge) const;
    void WriteValues(int& next, int end);
    void Abandon(const Batch& batch);
    template <class Pass>
    void ForEachLiveOperation(int& next, int end, Pass pass);
    void Clear();

    /// The archetype that a batch's one move took all of its entities to, if it did, and the row of the entity of
    /// operation 0 there.
    struct Sweep
    {
        const Archetype* archetype = nullptr;
        int rowOfFirst = 0;
    };

    World& world;
    Sweep sweep;
    std::array<std::unique_ptr<IOperationPool>, BitSet::Capacity> addOperationPoolMap;
    std::vector<IOperationPool*> usedOperationPools;
    ECSDynamicArray<EntityId> destroyedEntities;
    ECSDynamicArray<ComponentOperation> componentOperations;
    bool playingBack = false;
};

} // namespace Zorva::Ecs
