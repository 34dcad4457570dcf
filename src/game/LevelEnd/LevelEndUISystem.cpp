/*
 * Answers the buttons of the end screens: continue reports the completed level and loads the last
 * unlocked one, while restart reloads the scene. Clicks are ignored while a scene is loading, so
 * that a second click cannot report or load again.
 */
#include "game/LevelEnd/LevelEndUISystem.h"

#include "game/LevelEnd/LevelEndComps.h"
#include "game/LevelEnd/LevelReport.h"
#include "game/SceneManagement/CustomSceneManager.h"

namespace Game::Scripts::LevelEndUI {

using SceneManagement::CustomSceneManager;

void LevelEndUISystem::Update()
{
    Q().For<ContinueButtonComp>([](const ContinueButtonComp& button) {
        if (!button.buttonMono->clicked || CustomSceneManager::IsLoading())
            return;
        ReportLevel(Zorva::Services::CommonEventNames::LevelCompleted);
        CustomSceneManager::LoadLastUnlockedLevel();
    });

    Q().For<RestartButtonComp>([](const RestartButtonComp& button) {
        if (button.buttonMono->clicked && !CustomSceneManager::IsLoading())
            CustomSceneManager::ReloadScene();
    });
}

} // namespace Game::Scripts::LevelEndUI
