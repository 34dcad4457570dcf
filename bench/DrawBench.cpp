#include "engine/render/Renderer.h"
#include "game/Character/Enemy/EnemyComps.h"
#include "support/GameRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace Game::Scripts {
namespace {

using Character::Enemy::EnemyComp;

constexpr int Crowd = 60;
constexpr float LongestWait = 55;

/// Whole frames of a real level that nobody defends, once it is crowded. Set SDL_VIDEODRIVER to draw in a real window.
void DrawLevel(benchmark::State& state, int levelNo, Int2 size)
{
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    Testing::GameRun run;
    run.options.headless = false;
    run.options.windowSize = size;
    run.Boot(levelNo);
    run.StepUntil([&] { return run.Count<EnemyComp>() >= Crowd; }, LongestWait);

    // The first frames that are drawn merge the scenery and compile the shaders.
    for (int frame = 0; frame < 3; ++frame)
        run.GetEngine().Step(run.frameSeconds);
    for ([[maybe_unused]] auto iteration : state)
        run.GetEngine().Step(run.frameSeconds);

    state.counters["enemies"] = run.Count<EnemyComp>();
    state.counters["worldDrawCalls"] = Renderer::LastFrame().drawCalls;
    state.counters["triangles"] = Renderer::LastFrame().triangles;
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(120);
}

BENCHMARK_CAPTURE(DrawLevel, , 6, {540, 960})->Name("draw/autumn")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawLevel, , 9, {540, 960})->Name("draw/meadow")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawLevel, , 10, {540, 960})->Name("draw/snow")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawLevel, , 10, {1280, 720})->Name("draw/snow_wide")->Apply(InMilliseconds);

} // namespace
} // namespace Game::Scripts
