/*
 * Forwards a handle's liveness test and destruction to its world, and prints the handle.
 */
#include "ecs/Entity.h"

#include "ecs/World.h"

#include <fmt/format.h>

namespace Zorva::Ecs {

bool Entity::IsAlive() const
{
    return world && world->IsEntityAlive(id);
}

void Entity::Destroy() const
{
    world->DestroyEntity(id);
}

std::string Entity::ToString() const
{
    if (world)
        return fmt::format("Entity {},{}", id.idx, id.generationId);
    // Without a world, only ids -1 and -1 print as null.
    return *this == Null ? "Entity.Null" : "Entity - Undefined";
}

} // namespace Zorva::Ecs
