#include "engine/render/Renderer.h"
#include "game/Character/Enemy/EnemyComps.h"
#include "game/SceneManagement/CustomSceneManager.h"
#include "support/GameRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace Game::Scripts {
namespace {

using Character::Enemy::EnemyComp;

constexpr int Crowd = 60;
constexpr float LongestWait = 55;

/// Set SDL_VIDEODRIVER to draw in a real window.
void BootInWindow(Testing::GameRun& run, int levelNo, Int2 size)
{
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    run.options.headless = false;
    run.options.windowSize = size;
    run.Boot(levelNo);
}

/// `run.Step` draws nothing. The first frames that are drawn compile the shaders and merge the scenery, once a run.
void DrawFirstFrames(Testing::GameRun& run)
{
    for (int frame = 0; frame < 3; ++frame)
        run.GetEngine().Step(run.frameSeconds);
}

/// Whole frames of a real level that nobody defends, once it is crowded.
void DrawLevel(benchmark::State& state, int levelNo, Int2 size)
{
    Testing::GameRun run;
    BootInWindow(run, levelNo, size);
    run.StepUntil([&] { return run.Count<EnemyComp>() >= Crowd; }, LongestWait);
    DrawFirstFrames(run);
    for ([[maybe_unused]] auto iteration : state)
        run.GetEngine().Step(run.frameSeconds);

    state.counters["enemies"] = run.Count<EnemyComp>();
    state.counters["worldDrawCalls"] = Renderer::LastFrame().drawCalls;
    state.counters["triangles"] = Renderer::LastFrame().triangles;
}

/// The frames of a restart in a window: the one that loads the level again, and those that follow it.
void Restart(benchmark::State& state, int levelNo, Int2 size)
{
    Testing::GameRun run;
    BootInWindow(run, levelNo, size);
    DrawFirstFrames(run);

    using Clock = std::chrono::steady_clock;
    double longest = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        SceneManagement::CustomSceneManager::ReloadScene();
        for (int frame = 0; frame < 4; ++frame)
        {
            const Clock::time_point start = Clock::now();
            run.GetEngine().Step(run.frameSeconds);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.counters["longestFrameMs"] = longest;
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(120);
}

BENCHMARK_CAPTURE(DrawLevel, , 6, {540, 960})->Name("draw/autumn")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawLevel, , 9, {540, 960})->Name("draw/meadow")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawLevel, , 10, {540, 960})->Name("draw/snow")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawLevel, , 10, {1280, 720})->Name("draw/snow_wide")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Restart, , 10, {540, 960})
    ->Name("draw/restart")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
} // namespace Game::Scripts
