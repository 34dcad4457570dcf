#include "bridge/BoundComps.h"

#include "bridge/PoolManager.h"

namespace Zorva::EcsKelvo {

void GameObjectEntityComp::Init()
{
    Ecs::ComponentPool<GameObjectEntityComp>::Reset = Reset;
}

void GameObjectEntityComp::Reset(GameObjectEntityComp& comp)
{
    // Cleared first: deactivating the view runs hooks, and those may move the component.
    GameObjectEntity* binding = std::exchange(comp.gameObjectEntity, nullptr).Get();
    if (!binding)
        return;

    if (const auto pool = binding->pool.lock(); pool && !binding->IsBeingDestroyed())
        pool->ReleaseView(*binding);
    else
        binding->Owner().Destroy();
}

} // namespace Zorva::EcsKelvo
