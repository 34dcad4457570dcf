#include "game/SceneManagement/PreloadMono.h"

#include "engine/device/Application.h"
#include "engine/render/Quality.h"
#include "engine/scene/Routines.h"
#include "game/SceneManagement/CustomSceneManager.h"
#include "services/ServiceProvider.h"

#include <algorithm>

using namespace Kelvo;

namespace {

constexpr int TargetFrameRate = 60;
constexpr float BootWait = 0.5f;

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return !std::ranges::search(text, part, {}, lower, lower).empty();
}

Zorva::Steps LoadFirstLevel()
{
    Zorva::Steps wait = WaitSeconds(BootWait);
    co_yield std::move(wait);
    Game::Scripts::SceneManagement::CustomSceneManager::LoadLastUnlockedLevel();
}

} // namespace

void PreloadMono::FitQualityTo(std::string_view deviceName)
{
    if (!ContainsIgnoringCase(deviceName, "PowerVR"))
        return;

    RenderSettings settings = Quality::Level(0);
    settings.multisampling = 1;
    Quality::SetCurrent(settings);
}

void PreloadMono::OnCreate()
{
    Application::SetTargetFrameRate(TargetFrameRate);
    FitQualityTo(Quality::DeviceName());
    Zorva::Services::ServiceProvider::LoadServices();
}

void PreloadMono::OnStart()
{
    StartRoutine(LoadFirstLevel());
}
