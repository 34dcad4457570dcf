#pragma once

#include "bridge/GameObjectEntity.h"
#include "ecs/World.h"

// The two components that every bound entity has.

namespace Zorva::EcsKelvo {

struct TransformComp : Ecs::IComponent
{
    Kelvo::Ref<Kelvo::Transform> transform;
};

struct GameObjectEntityComp : Ecs::IComponent
{
    /// A start-up hook that installs `Reset`.
    static void Init();
    /// The object follows its entity: it goes back to its pool, or is destroyed.
    static void Reset(GameObjectEntityComp& comp);

    Kelvo::Ref<GameObjectEntity> gameObjectEntity;
};

inline Kelvo::Transform& GetTransform(Ecs::Entity entity)
{
    return *entity.GetComponent<TransformComp>().transform;
}

inline Kelvo::Object& GetGameObject(Ecs::Entity entity)
{
    return entity.GetComponent<GameObjectEntityComp>().gameObjectEntity->Owner();
}

} // namespace Zorva::EcsKelvo
