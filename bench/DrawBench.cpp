#include "app/Packages.h"
#include "engine/Engine.h"
#include "engine/content/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace Kelvo {
namespace {

/// Sixty on their feet and twelve that have fallen.
constexpr int Enemies = 72;
constexpr int Abreast = 4;

void SetUpBattle(const std::string& setting, float turn)
{
    Object& eye = Object::Create("Eye");
    eye.GetTransform().SetPose({0, 8, 0}, FromEuler({13, turn, 0}));
    eye.Add<Camera>();

    Instantiate(Content::LoadTemplate("templates/landscapes/" + setting));
    Instantiate(Content::LoadTemplate("templates/castle/Castle"));
    Instantiate(Content::LoadTemplate("templates/castle/Tower"));
    const Template body = Content::LoadTemplate("templates/enemies/parts/Skeleton");
    for (int i = 0; i < Enemies; ++i)
        Instantiate(body, Vec3(2 + i % Abreast * 1.5, 0, 23 + i / Abreast * 2), FromEuler({0, 180, 0}));
}

/// Whole frames of a crowded level. Set SDL_VIDEODRIVER to draw in a real window.
void DrawBattle(benchmark::State& state, const char* setting, Int2 size, float turn)
{
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    Engine engine({.contentFolders = {ZORVA_ROOT "/content"},
                   .dataFolder = std::filesystem::temp_directory_path() / "zorva-bench",
                   .firstScene = "",
                   .windowSize = size,
                   .repeatable = true},
                  App::RegisterPackages);
    SetUpBattle(setting, turn);

    // The first frames merge the scenery and compile the shaders.
    for (int frame = 0; frame < 3; ++frame)
        engine.Step(0);
    for (auto _ : state)
        engine.Step(1.0f / 60);

    state.counters["drawCalls"] = Renderer::LastFrame().drawCalls;
    state.counters["triangles"] = Renderer::LastFrame().triangles;
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(60);
}

BENCHMARK_CAPTURE(DrawBattle, Meadow, "Meadow", {540, 960}, 0)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawBattle, Autumn, "Autumn", {540, 960}, 0)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawBattle, Snow, "Snow", {540, 960}, 0)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawBattle, AutumnWide, "Autumn", {1280, 720}, 20)->Apply(InMilliseconds);

} // namespace
} // namespace Kelvo
