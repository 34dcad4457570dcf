#include "game/SceneManagement/PreloadMono.h"

#include "base/Log.h"
#include "engine/content/Field.h"
#include "engine/content/Scenes.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/render/Quality.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Stage.h"
#include "game/SceneManagement/CustomSceneManager.h"
#include "services/ServiceProvider.h"

#include <algorithm>

using namespace Kelvo;

namespace {

constexpr std::string_view BootScene = "scenes/Boot";
constexpr int TargetFrameRate = 60;
constexpr float BootWait = 0.5f;
/// Where a software renderer draws a model coarse, which changes its outline by less than a pixel.
constexpr float SoftwareCoarseBelowPixels = 16;
/// Lighting each pixel of a model by its face's normal halves the corners that the game's thread shades, but gives
/// the renderer's threads more to do for each pixel. That pays only where they have processors enough of their own;
/// on fewer, the threads share them with the game and the frame costs more.
constexpr int SoftwareFacesLitPerPixelFrom = 8;

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return !std::ranges::search(text, part, {}, lower, lower).empty();
}

void LoadServices()
try
{
    Zorva::Services::ServiceProvider::LoadServices();
}
catch (const Zorva::NullReferenceError& failure)
{
    Place{.file = "resources/ServiceProvider.json"}.Fail({}, failure.what());
}

Zorva::Steps LoadFirstLevel()
{
    Zorva::Steps wait = WaitSeconds(BootWait);
    co_yield std::move(wait);
    Game::Scripts::SceneManagement::CustomSceneManager::LoadLastUnlockedLevel();
}

} // namespace

void PreloadMono::FitQualityTo(std::string_view deviceName, int processors)
{
    const bool software = ContainsIgnoringCase(deviceName, "llvmpipe") || ContainsIgnoringCase(deviceName, "softpipe");
    if (!software)
        Zorva::Log::Info("Graphics device: {}", deviceName);
    if (!software && !ContainsIgnoringCase(deviceName, "PowerVR"))
        return;

    RenderSettings settings = Quality::Level(0);
    settings.multisampling = 1;
    settings.smoothEdges = software;
    settings.presentLate = software;
    if (software)
    {
        settings.coarseBelowPixels = SoftwareCoarseBelowPixels;
        settings.cutSceneryFine = true;
        settings.coarseShadows = true;
        settings.faceNormalsPerPixel = processors >= SoftwareFacesLitPerPixelFrom;
        settings.keepStillBackdrop = true;
        const int threads = SoftwareRendererThreads(processors);
        Zorva::Log::Info("Graphics device: {}, drawing in software on {} processor{} with {} thread{}, models lit {}",
                         deviceName, processors, processors == 1 ? "" : "s", threads, threads == 1 ? "" : "s",
                         settings.faceNormalsPerPixel ? "per pixel" : "per corner");
    }
    Quality::SetCurrent(settings);
}

void PreloadMono::CheckBootScene()
{
    const auto* preload = Stage::FindFirst<PreloadMono>();
    if (Scenes::ActivePath() == BootScene && !(preload && preload->IsRunning()))
        Place{.file = Scenes::ActivePath() + ".json"}.Fail({}, "the boot scene has no PreloadMono");
}

void PreloadMono::OnCreate()
{
    Application::SetTargetFrameRate(TargetFrameRate);
    FitQualityTo(Quality::DeviceName(), Application::ProcessorCount());
    LoadServices();
}

void PreloadMono::OnStart()
{
    StartRoutine(LoadFirstLevel());
}
