/*
 * Advances each running routine once per Update and drops its component when it reports its end.
 * StartCoroutine wraps the caller's steps in RunAndDestroy, so that the host entity goes with
 * them.
 */
#include "misc/CoroutineSystem.h"

#include "misc/MiscComps.h"

namespace Zorva::Misc {

using Ecs::Entity;

Entity CoroutineSystem::StartCoroutine(Steps enumerator)
{
    const Entity host = world().CreateEntity();
    host.AddComponent(CoroutineComp{.routine = Core::Routine(RunAndDestroy(host, std::move(enumerator)))});
    return host;
}

Steps CoroutineSystem::RunAndDestroy(Entity entity, Steps enumerator)
{
    // The inner steps have to run out before the line below is reached.
    co_yield std::move(enumerator);
    entity.Destroy();
}

void CoroutineSystem::Update()
{
    Q().For<CoroutineComp>([](Entity host, CoroutineComp& coroutine) {
        if (coroutine.routine.Update())
            host.RemoveComponent<CoroutineComp>();
    });
}

} // namespace Zorva::Misc
