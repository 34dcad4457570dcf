#pragma once

#include "base/Errors.h"
#include "ecs/Component.h"

#include <functional>
#include <string>

namespace Zorva::Ecs {

class World;

/// Used like a pointer, but it becomes null when its world is dropped, so a callback may keep an entity past the end
/// of its level. Using a null one is a `NullReferenceError`.
class WorldRef
{
public:
    constexpr WorldRef() = default;
    constexpr WorldRef(std::nullptr_t) {}
    inline WorldRef(World* world);

    operator World*() const { return *cell; }
    World& operator*() const { return Require(*cell, "the entity's world"); }
    World* operator->() const { return &**this; }

private:
    static constexpr World* NoWorld = nullptr;

    World* const* cell = &NoWorld;
};

struct EntityId
{
    bool operator==(const EntityId&) const = default;

    int idx = 0;
    int generationId = 0;
};

/// A handle that owns nothing and can go stale: test `IsAlive` before using one that was kept. Changes through a stale
/// handle do nothing, but reads see whichever entity has its slot now. The operations are those of `World`, and are
/// defined in its header.
struct Entity
{
    static const Entity Null;

    constexpr Entity() = default;
    constexpr Entity(WorldRef world, int idx, int generationId) : id{idx, generationId}, world(world) {}

    bool IsAlive() const;
    void Destroy() const;

    template <Component T>
    void AddComponent(T componentValue = T()) const;
    template <Component T>
    void RemoveComponent() const;
    template <Component T>
    T& GetComponent() const;
    template <Component T>
    bool HasComponent() const;

    /// The worlds are not compared.
    bool operator==(const Entity& other) const { return id == other.id; }

    std::string ToString() const;

    EntityId id;
    WorldRef world;
};

inline constexpr Entity Entity::Null{nullptr, -1, -1};

} // namespace Zorva::Ecs

template <>
struct std::hash<Zorva::Ecs::Entity>
{
    std::size_t operator()(const Zorva::Ecs::Entity& entity) const noexcept
    {
        return (static_cast<unsigned>(entity.id.idx) * 397) ^ static_cast<unsigned>(entity.id.generationId);
    }
};
