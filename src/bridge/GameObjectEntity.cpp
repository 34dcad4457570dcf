/*
 * Puts objects on the shared pending list and keeps the link between an object and its entity.
 * Creation and Spawn both lead to Enlist, which adds an object only if it has no live entity and
 * is not waiting already. Binding happens elsewhere and fills in the entity, which is destroyed
 * along with the behaviour.
 */
#include "bridge/GameObjectEntity.h"

#include "bridge/TagSerialized.h"

namespace Zorva::EcsKelvo {

using Ecs::Entity;

namespace {

constexpr std::size_t InitialPendingCapacity = 1024;

bool IsInTemplate(const Kelvo::Object& object)
{
    // Climbs to the root and tests only that one. A root has no parent to switch it off, so being
    // active itself and yet not active overall marks a template.
    return object.Parent() ? IsInTemplate(*object.Parent()) : object.IsActiveSelf() && !object.IsActive();
}

} // namespace

void GameObjectEntity::ClearSpawnedEntities()
{
    spawnedEntities.clear();
    spawnedEntities.reserve(InitialPendingCapacity);
}

void GameObjectEntity::Spawn()
{
    Owner().SetActive(true);
    // If activation has already enlisted the object through OnCreate, the pending flag makes this
    // call do nothing.
    Enlist();
    // Set so that a later OnCreate, as on reuse from a pool, enlists the object too.
    spawnOnAwake = true;
}

void GameObjectEntity::OnCreate()
{
    if (spawnOnAwake)
        Enlist();
}

void GameObjectEntity::Enlist()
{
    // A second entry would make a second entity and orphan the first.
    if (!entity.IsAlive() && !std::exchange(pending, true))
        spawnedEntities.emplace_back(this);
}

void GameObjectEntity::OnDestroy()
{
    // The entity may have died first, since the reset of its GameObjectEntityComp can destroy this
    // object.
    if (entity.IsAlive())
        entity.Destroy();
}

std::optional<std::string> GameObjectEntity::CH_Note() const
{
    // Tested before the entity, as an unbound object in a template would otherwise be shown as
    // DEAD.
    if (IsInTemplate(Owner()))
    {
        const TagSerialized* tag = Owner().Get<TagSerialized>();
        return tag ? std::optional(tag->tagName) : std::nullopt;
    }
    if (!entity.IsAlive())
        return "DEAD";
    if (!entity.HasComponent<Ecs::TagComp>())
        return std::nullopt;
    return Ecs::Tag::TagHashToTagName(entity.GetComponent<Ecs::TagComp>().tagHash);
}

Entity ZorGetEntity(const Kelvo::Behaviour& collider)
{
    const GameObjectEntity* binding = collider.Owner().GetInParents<GameObjectEntity>();
    return binding ? binding->entity : Entity::Null;
}

std::vector<Entity> ZorToEntityArray(std::span<const Kelvo::Ref<GameObjectEntity>> gameObjectEntities)
{
    std::vector<Entity> entities;
    entities.reserve(gameObjectEntities.size());
    // Dead entities are kept, so result i belongs to input i.
    for (const auto& binding : gameObjectEntities)
        entities.push_back(binding->entity);
    return entities;
}

} // namespace Zorva::EcsKelvo
