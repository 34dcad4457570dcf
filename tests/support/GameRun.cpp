/*
 * Drives the whole game from a test: it prepares a saved game, starts the application's packages
 * and steps until a level can be played. Saving quits the current run first, so the game is not
 * running while its files are replaced.
 */
#include "support/GameRun.h"

#include "app/Packages.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Stage.h"
#include "game/SceneManagement/SceneLoaderMono.h"

#include <fmt/format.h>

namespace Testing {

using namespace Game::Scripts;

namespace {

const std::filesystem::path ProgressFolder = "ZorvaGames/player_progression";

} // namespace

void GameRun::Boot()
{
    // An earlier `Enter` may have left its scene here, which would bypass the boot scene.
    options.firstScene.reset();
    Start(App::RegisterPackages);
    WaitForLevel();
}

void GameRun::Boot(int levelNo)
{
    SaveProgress(levelNo);
    Boot();
}

void GameRun::SaveProgress(int levelNo)
{
    Quit();
    std::filesystem::remove_all(data.Path() / ProgressFolder);
    data.Write(ProgressFolder / "player_progression_1.data",
               fmt::format(R"({{"applicationVersionAtLastSave":"1.0.0","currentFileIdx":1,"lastUnlockedLevel":{}}})",
                           levelNo));
}

void GameRun::Enter(const std::string& scene)
{
    options.firstScene = scene;
    Start(App::RegisterPackages);
}

void GameRun::WaitForLevel()
{
    // A level can exist while the loader still covers it, so both are checked.
    if (!StepUntil([] { return Stage::FindFirst<LevelController>() && !Stage::FindFirst<SceneLoaderMono>(); }))
        throw Zorva::InvalidOperationError("No level has started");
}

LevelController& GameRun::Level() const
{
    // The reference becomes empty when its level is destroyed, and the next call looks for the new
    // one.
    if (!level)
        level = Stage::FindFirst<LevelController>();
    return *level;
}

void GameRun::ClickOn(const Behaviour& control)
{
    Click(control.Owner().Require<UiRect>().ScreenCenter());
}

} // namespace Testing
