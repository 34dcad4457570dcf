#pragma once

#include "ecs/SystemBase.h"
#include "tween/TweenRunner.h"

namespace Zorva::Tween {

struct TweenComp : Ecs::IComponent
{
    TweenRunner tweenRunner;
    bool completed = false;
};

class TweenSystem : public Ecs::SystemBase
{
public:
    void Update();
};

/// A runner on the entity's transform, for `TweenSystem` to advance. An earlier one stops where it is, and its
/// callbacks never fire.
TweenRunner Tween(Ecs::Entity entity, bool isLocal);

bool HasTween(Ecs::Entity entity);

/// False if no tween was running.
bool ForceCompleteTween(Ecs::Entity entity);

} // namespace Zorva::Tween
