#pragma once

#include "bridge/GameObjectEntity.h"
#include "engine/content/Template.h"

#include <span>

/// Turns objects into entities. It all happens at once, also inside a filter loop. Where one entity is returned it is
/// that of the object that registered first, or `Entity::Null` if none did.
namespace Zorva::EcsKelvo::GameObjectEntityCreation {

Ecs::Entity Instantiate(Ecs::World& world, const Kelvo::Template& entityPrefab);
Ecs::Entity Instantiate(Ecs::World& world, const Kelvo::Template& entityPrefab, const Kelvo::Vec3& pos,
                        const Kelvo::Quat& rot);

/// These return how many objects were bound, which may be more than `buffer` holds.
int Instantiate(Ecs::World& world, const Kelvo::Template& entityPrefab, std::span<Ecs::Entity> buffer);
int Instantiate(Ecs::World& world, const Kelvo::Template& entityPrefab, const Kelvo::Vec3& pos, const Kelvo::Quat& rot,
                std::span<Ecs::Entity> buffer);

/// A reused view stands where it was released. Only its root is bound again.
Ecs::Entity InstantiatePooled(Ecs::World& world, const Kelvo::Template& entityPrefab);
Ecs::Entity InstantiatePooled(Ecs::World& world, const Kelvo::Template& entityPrefab, const Kelvo::Vec3& pos,
                              const Kelvo::Quat& rot);

/// The `startIdx` that covers whatever registers from now on.
int PendingCount();

/// Binds the pending list from `startIdx` on. All of these objects have their entities before the first value hook
/// runs. An object that a hook registers stays pending.
int BindNewGameObjectsToEntities(Ecs::World& world, int startIdx, std::span<Ecs::Entity> buffer,
                                 bool destroySerializedComponents);
Ecs::Entity BindNewGameObjectsToEntities(Ecs::World& world, int startIdx, bool destroySerializedComponents);
int BindNewGameObjectsToEntities(Ecs::World& world);

/// An `InvalidOperationError` if the object has a binding already.
Ecs::Entity BindToEntity(Kelvo::Object& object, Ecs::World& world);

/// Destroys the entity and leaves its object alive.
void UnBindGameObject(Ecs::Entity entity);

// The steps of binding one object to an entity that has no components yet.
void SetupGameObjectEntity(Ecs::World& world, Ecs::Entity entity, GameObjectEntity& goe,
                           bool destroySerializedComponents);
void AddComponents(Ecs::World& world, Ecs::Entity e, GameObjectEntity& gameObjectEntity);
void DestroySerializedComponents(GameObjectEntity& gameObjectEntity);
void HideSerializedComponents(GameObjectEntity& gameObjectEntity);

} // namespace Zorva::EcsKelvo::GameObjectEntityCreation

namespace Zorva::EcsKelvo {

using GameObjectEntityCreation::BindNewGameObjectsToEntities;
using GameObjectEntityCreation::BindToEntity;
using GameObjectEntityCreation::Instantiate;
using GameObjectEntityCreation::InstantiatePooled;
using GameObjectEntityCreation::UnBindGameObject;

} // namespace Zorva::EcsKelvo
