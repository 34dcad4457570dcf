/*
 * Enrols the ECS, the bridge's components, authoring class and behaviours with the engine, then
 * subscribes the static hooks that have to run before the first scene.
 */
#include "bridge/Register.h"

#include "bridge/BoundComps.h"
#include "bridge/PoolManager.h"
#include "bridge/RegisterTypes.h"
#include "bridge/TagSerialized.h"
#include "ecs/Ecs.h"

namespace Zorva::EcsKelvo {

void Register(Kelvo::Registry& registry)
{
    Ecs::Register();
    RegisterTypes<TransformComp, GameObjectEntityComp, TagSerialized>(registry);
    registry.Classes<GameObjectEntity, PoolManager, DebugEntityMono>();

    registry.beforeFirstScene.Subscribe(Ecs::ResetStatics);
    registry.beforeFirstScene.Subscribe(GameObjectEntity::ClearSpawnedEntities);
    registry.beforeFirstScene.Subscribe(GameObjectEntityComp::Init);
}

} // namespace Zorva::EcsKelvo
