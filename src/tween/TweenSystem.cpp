#include "tween/TweenSystem.h"

#include "bridge/BoundComps.h"
#include "engine/scene/Time.h"

namespace Zorva::Tween {

using Ecs::Entity;

void TweenSystem::Update()
{
    Q().For<TweenComp>([](TweenComp& tween) {
        if (tween.tweenRunner.UpdateForward(Kelvo::Time::Delta()))
            tween.completed = true;
    });

    // A loop of its own, because a callback may have put a new tween in the place of the one that completed.
    Q().For<TweenComp>([](Entity entity, const TweenComp& tween) {
        if (tween.completed)
            entity.RemoveComponent<TweenComp>();
    });
}

TweenRunner Tween(Entity entity, bool isLocal)
{
    TweenRunner runner(EcsKelvo::GetTransform(entity), isLocal);
    entity.AddComponent(TweenComp{.tweenRunner = runner});
    return runner;
}

bool HasTween(Entity entity)
{
    return entity.HasComponent<TweenComp>() && !entity.GetComponent<TweenComp>().completed;
}

bool ForceCompleteTween(Entity entity)
{
    if (!entity.IsAlive() || !entity.HasComponent<TweenComp>())
        return false;
    if (entity.GetComponent<TweenComp>().completed)
    {
        entity.RemoveComponent<TweenComp>();
        return false;
    }

    const TweenRunner runner = entity.GetComponent<TweenComp>().tweenRunner;
    runner.ForceToEnd();

    // The callbacks may have destroyed the entity or given it another tween.
    if (entity.IsAlive() && HasTween(entity) && entity.GetComponent<TweenComp>().tweenRunner == runner)
        entity.GetComponent<TweenComp>().completed = true;
    return true;
}

} // namespace Zorva::Tween
