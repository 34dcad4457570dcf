#pragma once

#include "ecs/Entity.h"
#include "engine/scene/Object.h"

#include <memory>
#include <optional>
#include <span>

namespace Zorva::EcsKelvo {

class GameObjectEntityPool;

/// Gives its object an entity. The object waits on the pending list until a binding call takes it, and from then on
/// the two live and die together.
class GameObjectEntity : public Kelvo::Behaviour
{
public:
    /// Oldest first. It outlives scenes, so an entry may be dead.
    static inline std::vector<Kelvo::Ref<GameObjectEntity>> spawnedEntities;

    /// A start-up hook.
    static void ClearSpawnedEntities();

    /// Activates the object and registers it, whatever `spawnOnAwake` says. The caller binds it afterwards.
    void Spawn();
    /// Registers it if `spawnOnAwake` is set. The engine does so once; a pool does so again for each reuse.
    void OnCreate() override;

    bool enabled() const { return spawnOnAwake; }

    /// What an editor shows beside the object: its tag, or that its entity is dead.
    std::optional<std::string> CH_Note() const;

    int ExecutionOrder() const override { return -1000; }

    /// Not alive before the binding, after unbinding, at rest in a pool, or once its world is gone.
    Ecs::Entity entity;
    std::weak_ptr<GameObjectEntityPool> pool;
    bool spawnOnAwake = true;
    /// On the pending list, and not yet given its entity.
    bool pending = false;

private:
    void OnDestroy() override;
    void Enlist();
};
BOOST_DESCRIBE_STRUCT(GameObjectEntity, (), (spawnOnAwake))

/// Runs once its object's entity has all of its component values.
class GameObjectEntityInitializer : public Kelvo::Behaviour
{
public:
    virtual void Initialize(Ecs::World& world, Ecs::Entity entity) = 0;
};

/// Holds an entity for an inspector to look at.
class DebugEntityMono : public Kelvo::Behaviour
{
public:
    Ecs::Entity entity;
};

/// The entity of the nearest binding on or above a collider's object, or `Entity::Null`. It may not be alive.
Ecs::Entity ZorGetEntity(const Kelvo::Behaviour& collider);

std::vector<Ecs::Entity> ZorToEntityArray(std::span<const Kelvo::Ref<GameObjectEntity>> gameObjectEntities);

} // namespace Zorva::EcsKelvo
