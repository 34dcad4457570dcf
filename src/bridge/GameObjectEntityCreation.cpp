/*
 * Turns newly registered objects into entities by way of the shared pending list. A creating call
 * notes the list's length, has the objects made, and then binds the entries from that index on.
 * Binding first gives every object its entity, then fills in components and runs initializers, and
 * at last removes the handled entries. Live entries before the start index are left for another
 * call.
 */
#include "bridge/GameObjectEntityCreation.h"

#include "bridge/BoundComps.h"
#include "bridge/PoolManager.h"
#include "bridge/SerializedComponent.h"

namespace Zorva::EcsKelvo::GameObjectEntityCreation {

using Ecs::Entity;
using Ecs::World;
using Kelvo::Quat;
using Kelvo::Template;
using Kelvo::Vec3;

namespace {

template <class Place>
Entity TakeFromPool(World& world, const Template& entityPrefab, Place&& place)
{
    // Read before the pool is asked, because a new view may register while it is being created.
    const int startIdx = PendingCount();
    bool newInstance = false;
    GameObjectEntity& view = PoolManager::GetPool(entityPrefab).GetGameObject(newInstance);
    // Placed before activation, so that whatever activation sets off finds the view in its final
    // pose.
    place(view.GetTransform());
    view.Owner().SetActive(true);
    // The engine calls OnCreate only once, so a reused view has to be enlisted by hand.
    if (!newInstance)
        view.OnCreate();
    // The authored components are kept, because the view's next entity takes its values from them
    // again.
    return BindNewGameObjectsToEntities(world, startIdx, false);
}

/// Objects that registered in an earlier scene and were never bound leave these behind.
void DropDestroyedEntries(int startIdx)
{
    auto& pending = GameObjectEntity::spawnedEntities;
    // The bound is the size plus one, since a start index at the very end is valid and means that
    // nothing is new. With 3 entries, 3 is accepted and 4 throws an IndexError.
    const auto first = pending.begin() + CheckedIndex(startIdx, pending.size() + 1);
    pending.erase(std::remove_if(first, pending.end(), std::logical_not()), pending.end());
}

// Gathers the whole set up front, so that the entity can move to its archetype in one go instead
// of once per component. The two binding components are included whether or not anything was
// authored.
Ecs::BitSet ComponentSetOf(const Kelvo::Object& object)
{
    Ecs::BitSet set;
    object.ForEach<SerializedComponentBase>([&](const auto& authored) { set.SetBit(authored.GetId()); });
    set.SetBit(Ecs::ComponentInfo<TransformComp>::Id());
    set.SetBit(Ecs::ComponentInfo<GameObjectEntityComp>::Id());
    return set;
}

} // namespace

Entity Instantiate(World& world, const Template& entityPrefab)
{
    // Passed as a buffer of one, which keeps this value if nothing gets bound.
    Entity first = Entity::Null;
    Instantiate(world, entityPrefab, {&first, 1});
    return first;
}

Entity Instantiate(World& world, const Template& entityPrefab, const Vec3& pos, const Quat& rot)
{
    Entity first = Entity::Null;
    Instantiate(world, entityPrefab, pos, rot, {&first, 1});
    return first;
}

int Instantiate(World& world, const Template& entityPrefab, std::span<Entity> buffer)
{
    const int startIdx = PendingCount();
    Kelvo::Instantiate(entityPrefab);
    return BindNewGameObjectsToEntities(world, startIdx, buffer, true);
}

int Instantiate(World& world, const Template& entityPrefab, const Vec3& pos, const Quat& rot, std::span<Entity> buffer)
{
    const int startIdx = PendingCount();
    Kelvo::Instantiate(entityPrefab, pos, rot);
    return BindNewGameObjectsToEntities(world, startIdx, buffer, true);
}

Entity InstantiatePooled(World& world, const Template& entityPrefab)
{
    return TakeFromPool(world, entityPrefab, [](Kelvo::Transform&) {});
}

Entity InstantiatePooled(World& world, const Template& entityPrefab, const Vec3& pos, const Quat& rot)
{
    return TakeFromPool(world, entityPrefab, [&](Kelvo::Transform& transform) { transform.SetPose(pos, rot); });
}

int PendingCount()
{
    return static_cast<int>(GameObjectEntity::spawnedEntities.size());
}

int BindNewGameObjectsToEntities(World& world, int startIdx, std::span<Entity> buffer, bool destroySerializedComponents)
{
    DropDestroyedEntries(startIdx);
    // Fixed before any hook runs, so entries that hooks append fall outside the loops below.
    const int count = PendingCount() - startIdx;
    // By index, since a hook may make the list grow.
    auto& pending = GameObjectEntity::spawnedEntities;
    const auto binding = [&](int i) -> GameObjectEntity& { return *At(pending, startIdx + i); };

    for (int i = 0; i < count; ++i)
    {
        binding(i).entity = world.CreateEntity();
        // Without this, Enlist would take the view for one still waiting and ignore it on its next
        // reuse.
        binding(i).pending = false;
    }
    for (int i = 0; i < count; ++i)
        SetupGameObjectEntity(world, binding(i).entity, binding(i), destroySerializedComponents);
    for (int i = 0; i < count && i < std::ssize(buffer); ++i)
        buffer[i] = binding(i).entity;

    // Removes only the handled entries: with startIdx 2, count 3 and a sixth entry added by a
    // hook, indices 2 to 4 go and the hook's entry moves to index 2. Both ends are clamped in case
    // the list has become shorter meanwhile.
    const auto first = pending.begin() + std::min(startIdx, PendingCount());
    pending.erase(first, first + std::min<std::ptrdiff_t>(count, pending.end() - first));
    return count;
}

Entity BindNewGameObjectsToEntities(World& world, int startIdx, bool destroySerializedComponents)
{
    Entity first = Entity::Null;
    BindNewGameObjectsToEntities(world, startIdx, {&first, 1}, destroySerializedComponents);
    return first;
}

int BindNewGameObjectsToEntities(World& world)
{
    return BindNewGameObjectsToEntities(world, 0, {}, true);
}

Entity BindToEntity(Kelvo::Object& object, World& world)
{
    // A binding that is already being destroyed does not stand in the way of a new one.
    if (const auto* present = object.Get<GameObjectEntity>(); present && !present->IsBeingDestroyed())
        throw InvalidOperationError("\"" + object.Path() + "\" has a GameObjectEntity already");

    const int startIdx = PendingCount();
    // Works through the default of spawnOnAwake, which is true: the new behaviour's OnCreate
    // enlists the object, and the call below finds it at startIdx.
    object.Add<GameObjectEntity>();
    return BindNewGameObjectsToEntities(world, startIdx, true);
}

void UnBindGameObject(Entity entity)
{
    // Emptied before the entity dies, because the component's reset would otherwise return the
    // object to its pool or destroy it.
    GameObjectEntity& binding = *std::exchange(entity.GetComponent<GameObjectEntityComp>().gameObjectEntity, nullptr);
    // Cut on this side as well, so that the behaviour's OnDestroy finds no live entity and the
    // destruction is left to the last line.
    binding.entity = Entity::Null;
    binding.Destroy();
    entity.Destroy();
}

void SetupGameObjectEntity(World& world, Entity entity, GameObjectEntity& goe, bool destroySerializedComponents)
{
    AddComponents(world, entity, goe);
    if (destroySerializedComponents)
        DestroySerializedComponents(goe);

    // Initializers should read values from the entity, since the authored components may already
    // be destroyed here.
    goe.Owner().ForEach<GameObjectEntityInitializer>([&](auto& initializer) { initializer.Initialize(world, entity); });
    // A second pass, so that every initializer has run before the first one is destroyed. Pooled
    // views skip it, and their initializers run again with each new entity.
    if (destroySerializedComponents)
        goe.Owner().ForEach<GameObjectEntityInitializer>([](auto& initializer) { initializer.Destroy(); });
}

void AddComponents(World& world, Entity e, GameObjectEntity& gameObjectEntity)
{
    gameObjectEntity.entity = e;
    const Kelvo::Object& object = gameObjectEntity.Owner();
    world.MoveToArchetype(e.id, ComponentSetOf(object));

    object.ForEach<SerializedComponentBase>([&](SerializedComponentBase& authored) {
        // Looked up afresh for each component, because a value hook may move the entity to another
        // archetype or index, and a place read once before the loop would then be stale.
        const Ecs::EntityData& slot = world.GetEntityData(e.id);
        authored.SetValue(Require(slot.archetype, "The entity's archetype"), slot.archetypeIdx);
    });
    // Filled in after the last authored value, so a value hook cannot rely on these two references
    // yet. They are fetched through the entity, which finds them wherever the hooks have moved it.
    e.GetComponent<TransformComp>().transform = object.GetTransform();
    e.GetComponent<GameObjectEntityComp>().gameObjectEntity = gameObjectEntity;
}

void DestroySerializedComponents(GameObjectEntity& gameObjectEntity)
{
    gameObjectEntity.Owner().ForEach<SerializedComponentBase>([](auto& authored) { authored.Destroy(); });
}

void HideSerializedComponents(GameObjectEntity& gameObjectEntity)
{
    gameObjectEntity.Owner().ForEach<SerializedComponentBase>([](auto& each) { each.hiddenInInspector = true; });
}

} // namespace Zorva::EcsKelvo::GameObjectEntityCreation
