/*
 * Takes a census of the scene after each frame and counts the frame's allocations only if nothing
 * has changed since the last one.
 */
#include "support/SteadyFrames.h"

#include "engine/scene/Stage.h"

namespace Testing {

using Zorva::Ecs::Entity;

void SteadyFrames::EndFrame()
{
    // Read first, so that the census's own allocations stay out.
    const std::size_t made = counter.Count();
    if (const Census now = TakeCensus(); std::exchange(population, now) == now)
    {
        ++frames;
        allocations += made;
    }
    counter = {};
}

SteadyFrames::Census SteadyFrames::TakeCensus() const
{
    std::size_t digest = 0;
    run.World().Q().For([&](Entity entity) { digest += std::hash<Entity>()(entity); });
    return {Kelvo::Stage::Current().ObjectCount(), digest};
}

} // namespace Testing
