#pragma once

#include "support/AllocationCounter.h"
#include "support/GameRun.h"

namespace Testing {

/// Adds up the allocations of those frames of a level in which nothing is spawned or destroyed.
class SteadyFrames
{
public:
    explicit SteadyFrames(const GameRun& game) : run(game), population(TakeCensus()) {}

    /// Call it after each frame. Whatever the caller has allocated since the last call counts too.
    void EndFrame();

    int frames = 0;
    std::size_t allocations = 0;

private:
    /// The number of objects and a digest of the entities, which tells even when one has taken another's place.
    using Census = std::pair<std::size_t, std::size_t>;

    Census TakeCensus() const;

    const GameRun& run;
    Census population;
    AllocationCounter counter;
};

} // namespace Testing
