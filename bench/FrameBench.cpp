#include "Battle.h"
#include "support/SteadyFrames.h"

#include <benchmark/benchmark.h>

namespace Game::Scripts {
namespace {

/// Taking a census is no part of a frame, so this has a round of its own.
double AllocationsPerSteadyFrame(Battle& battle)
{
    battle.Begin();
    Testing::SteadyFrames steady(battle);
    for (int frame = 0; frame < Battle::Frames; ++frame)
    {
        battle.Step();
        steady.EndFrame();
    }
    return static_cast<double>(steady.allocations) / steady.frames;
}

/// One whole headless frame.
void Frame(benchmark::State& state)
{
    Battle battle(static_cast<int>(state.range()));
    state.counters["allocations"] = AllocationsPerSteadyFrame(battle);
    while (state.KeepRunningBatch(Battle::Frames))
    {
        state.PauseTiming();
        battle.Begin();
        state.ResumeTiming();

        battle.Step(Battle::Frames);
        if (!battle.IsInFullSwing())
            state.SkipWithError("The battle did not last");
    }
}

BENCHMARK(Frame)->Name("frame")->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Game::Scripts
