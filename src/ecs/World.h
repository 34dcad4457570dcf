#pragma once

#include "ecs/ArchetypeMap.h"
#include "ecs/EntityCommandBuffer.h"
#include "ecs/EntityDataList.h"
#include "ecs/Query.h"

#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Zorva::Ecs {

class Filter;

/// The entities of one level. Main thread only.
///
/// While a loop runs the world is locked: adding, removing and destroying are recorded, and happen when the outermost
/// loop ends. Until then reads do not see them. Everything else acts at once.
class World
{
public:
    /// The capacity is only a start, and at least 4.
    explicit World(int entityCapacity = 64);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// No hook runs. Handles that outlive the world are not alive.
    ~World();

    Entity CreateEntity();

    /// The component is there at once, also in a loop. Its assign hook does not run.
    template <Component Component1>
    Entity CreateEntity(Component1 component1)
    {
        const int componentId = ComponentInfo<Component1>::Id();
        const Entity entity = CreateEntity();
        Attach(entity.id, componentId);
        GetComponent<Component1>(entity.id) = std::move(component1);
        return entity;
    }

    void DestroyEntity(EntityId entityId);
    bool IsEntityAlive(EntityId entity) const { return entityDataList[entity.idx].generationId == entity.generationId; }

    /// Overwrites a component that the entity holds already.
    template <Component T>
    void AddComponent(EntityId entityId, T componentValue)
    {
        if (IsLocked())
            entityCommandBuffer.AddComponent(entityId, std::move(componentValue));
        else if (IsEntityAlive(entityId))
        {
            const bool newComponent = Attach(entityId, ComponentInfo<T>::Id());
            StoreComponent(entityDataList[entityId.idx], std::move(componentValue), newComponent);
        }
    }

    template <Component T>
    void RemoveComponent(EntityId entityId)
    {
        // Recorded in line, since a loop that removes does little else.
        if (IsLocked())
            entityCommandBuffer.RemoveComponent(entityId, ComponentInfo<T>::Id());
        else
            RemoveComponent(entityId, ComponentInfo<T>::Id());
    }

    /// A `NullReferenceError` if the entity lacks it. Use the reference at once: after a structural change in the
    /// entity's archetype it may be another entity's value.
    template <Component T>
    T& GetComponent(EntityId entity) const
    {
        const EntityData& slot = entityDataList[entity.idx];
        ComponentPool<T>* pool = slot.archetype ? slot.archetype->GetComponentPool<T>() : nullptr;
        if (!pool) [[unlikely]]
            ThrowMissingComponent(entity, ComponentInfo<T>::Id());
        return (*pool)[slot.archetypeIdx];
    }

    template <Component T>
    bool HasComponent(EntityId entity) const
    {
        return entityDataList[entity.idx].componentBitSet.IsBitSet(ComponentInfo<T>::Id());
    }

    /// Starts a filter, in the shared mask unless it is given one of its own.
    inline Filter Q(int tag = 0, ComponentMask* componentMask = nullptr);

    /// Keeps `value` alive under exactly the type T. A second one is a `DuplicateKeyError`.
    template <class T>
    void Inject(std::shared_ptr<T> value)
    {
        AddInjection(typeid(T), std::move(value));
    }

    /// The same without ownership: the object must live for as long as systems run.
    template <class T>
    void Inject(T* borrowed)
    {
        AddInjection(typeid(T), std::shared_ptr<void>(std::shared_ptr<void>(), borrowed));
    }

    /// Null if nothing was injected under exactly this type.
    template <class T>
    T* GetInjection() const
    {
        return static_cast<T*>(FindInjection(typeid(T)));
    }

    void LockComponentOperations() { ++componentOperationLock; }

    /// The last unlock plays the recorded changes back, so it can throw: never call it from a destructor.
    void UnlockComponentOperation()
    {
        if (--componentOperationLock == 0)
            entityCommandBuffer.ExecuteOperations();
    }

    bool IsLocked() const { return componentOperationLock > 0; }

    /// The archetype of that set, made and announced to the queries if it is missing. It moves no entity.
    Archetype& CreateArchetype(const BitSet& componentBitSet)
    {
        bool newArchetypeGenerated = false;
        Archetype& archetype = archetypeMap.GetArchetype(componentBitSet, newArchetypeGenerated);
        if (newArchetypeGenerated)
            UpdateQueries(archetype);
        return archetype;
    }

    /// Moves a live entity at once, whatever the lock, to the archetype of exactly that set, which is made if it is
    /// missing. Components in both sets keep their values, dropped ones are reset, and the caller writes the new ones
    /// where `GetEntityData` points. This is how a fresh entity gets its whole set in one move.
    void MoveToArchetype(EntityId entityId, const BitSet& componentBitSet)
    {
        ChangeArchetype(entityId, CreateArchetype(componentBitSet));
    }

    /// Where the entity's values are. Look again after any structural change.
    const EntityData& GetEntityData(EntityId entityId) const { return entityDataList[entityId.idx]; }

    void UpdateQueries(Archetype& newArchetype);

private:
    friend class WorldRef;
    friend class EntityCommandBuffer;
    friend class Filter;
    /// Tests look inside through this.
    friend struct WorldInternals;

    struct ResetInProgress
    {
        bool operator==(const ResetInProgress&) const = default;

        EntityId entityId;
        int componentId;
    };

    /// Makes room for a component and returns whether it is new to the entity.
    bool Attach(EntityId entityId, int componentId);
    void RemoveComponent(EntityId entityId, int componentId);
    Edge& FindEdge(const EntityData& slot, int changedId);
    void RunResetHooks(EntityId entityId, const BitSet& kept);
    void RunResetHook(EntityId entityId, int componentId);
    void ChangeArchetype(EntityId entityId, Edge& edge);
    void MoveLive(EntityId entityId, EntityData& slot, Edge& edge);
    void ChangeArchetypeWithHooks(EntityId entityId, Edge& edge);
    void MoveRow(EntityId entityId, EntityData& slot, const Edge& edge);
    int MoveRows(const Edge& edge, std::span<const ComponentOperation> operations);
    int MoveAll(const Edge& edge, std::span<const ComponentOperation> operations);
    void LeaveArchetype(const EntityData& slot);
    Query& CreateQuery(const ComponentMask& componentMask);
    void AddInjection(const std::type_info& type, std::shared_ptr<void> value);
    void* FindInjection(const std::type_info& type) const;
    [[noreturn]] static void ThrowMissingComponent(EntityId entity, int componentId);

    /// Moves a live entity at once, whatever the lock. Components in both sets keep their values, dropped ones are
    /// reset, and the caller writes the new ones.
    void ChangeArchetype(EntityId entityId, Archetype& newArchetype);
    Query& GetQuery(const ComponentMask& componentMaskRef);

    /// The query of a list of types, or null until a filter of exactly those types has asked for it.
    Query*& QuerySlot(int slot)
    {
        if (static_cast<std::size_t>(slot) >= querySlots.size()) [[unlikely]]
            querySlots.resize(static_cast<std::size_t>(slot) + 1);
        return querySlots[static_cast<std::size_t>(slot)];
    }

    EntityDataList entityDataList;
    ArchetypeMap archetypeMap;
    std::vector<std::unique_ptr<Query>> queries;
    EntityCommandBuffer entityCommandBuffer;
    std::unordered_map<ComponentMask, Query*> queryMap;
    /// A short cut past the map, whose division and chain of nodes are much of the cost of starting a filter.
    static constexpr int RecentQueryBits = 8;
    std::array<Query*, 1 << RecentQueryBits> recentQueries{};
    std::vector<Query*> querySlots;
    std::unordered_map<std::type_index, std::shared_ptr<void>> injections;
    /// The ways out of no archetype.
    Edges freshEdges;
    std::vector<ResetInProgress> resetsInProgress;
    /// Scratch lists of `MoveRows`, kept so that their room is kept. `rowOrigins` is the identity between moves.
    std::vector<int> rowOrigins;
    std::vector<int> movedRows;
    std::vector<int> holes;
    std::vector<RowFill> rowFills;
    /// Of a type that components rarely hold, so that the compiler may keep it in a register across a loop body that
    /// writes their fields.
    long componentOperationLock = 0;
    /// What handles point at.
    World*& cell;

public:
    /// From 1, and never the same for two worlds of a run.
    const std::uint64_t serial;
};

inline WorldRef::WorldRef(World* world) : cell(world ? &world->cell : &NoWorld) {}

/// The way to the archetype of the slot's set, in which one bit was just changed. It may be no move at all, when the
/// change was undone by others that have yet to be played back.
inline Edge& World::FindEdge(const EntityData& slot, int changedId)
{
    Edges& edges = slot.archetype ? slot.archetype->edges : freshEdges;
    Edge*& hint = edges.Hint(changedId);
    if (!hint || !hint->to->componentBitSet.IsSame(slot.componentBitSet)) [[unlikely]]
        hint = &edges.To(slot.archetype, CreateArchetype(slot.componentBitSet));
    return *hint;
}

template <Component T>
void Entity::AddComponent(T componentValue) const
{
    world->AddComponent(id, std::move(componentValue));
}

template <Component T>
void Entity::RemoveComponent() const
{
    world->RemoveComponent<T>(id);
}

template <Component T>
T& Entity::GetComponent() const
{
    return world->GetComponent<T>(id);
}

template <Component T>
bool Entity::HasComponent() const
{
    return world->HasComponent<T>(id);
}

template <Component T>
void AddOperationPool<T>::Execute(const World& world, const ECSDynamicArray<ComponentOperation>& operations, int& next,
                                  int end)
{
    if (next >= end)
        return;
    // Only the assign hook runs foreign code, which may make the lists grow, so the operations are found afresh after
    // it. Chunks never move, so the one last written stays at hand across it. `next` is left at the operation under
    // way should anything throw.
    CheckedIndex(end - 1, operations.numberOfItems);
    const ComponentOperation* recorded = operations.begin();
    const int id = ComponentInfo<T>::id;
    const Archetype* archetype = nullptr;
    ComponentPool<T>* pool = nullptr;
    T* chunk = nullptr;
    int chunkFirst = 0;
    int i = next;
    try
    {
        for (; i < end; ++i)
        {
            const ComponentOperation& operation = recorded[i];
            if (!operation.IsAdd() || operation.componentId != id)
                break;
            const EntityData& slot = world.GetEntityData(operation.entityId);
            if (slot.generationId != operation.entityId.generationId)
                continue;
            // A later removal in the batch may have taken the component away again.
            if (!slot.componentBitSet.IsBitSet(id))
                continue;
            if (slot.archetype != archetype || !archetype)
            {
                archetype = slot.archetype;
                pool = &Require(Require(archetype, "the archetype").template GetComponentPool<T>(), "the pool");
                chunk = nullptr;
            }
            const int row = slot.archetypeIdx;
            if (operation.newComponent && ComponentPool<T>::Assign)
            {
                pool->SetNewComponent(row, std::move(values[operation.dataIdx]));
                recorded = operations.begin();
                continue;
            }
            CheckedIndex(row, pool->components.Capacity());
            if (!chunk || static_cast<unsigned>(row - chunkFirst) >= static_cast<unsigned>(ChunkSize))
            {
                chunkFirst = row - row % ChunkSize;
                chunk = &pool->components.UncheckedItem(chunkFirst);
            }
            chunk[row - chunkFirst] = std::move(values[operation.dataIdx]);
        }
    }
    catch (...)
    {
        next = i;
        throw;
    }
    next = i;
}

} // namespace Zorva::Ecs
