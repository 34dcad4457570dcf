#include "game/GameUI/GameUISystem.h"

#include "game/GameUI/GameUIComps.h"
#include "game/Level/LevelState.h"
#include "game/SceneManagement/CustomSceneManager.h"

#include <fmt/format.h>

namespace Game::Scripts::GameUI {

using SceneManagement::CustomSceneManager;

void GameUISystem::UpdateLevelNo()
{
    Q().For<GameUIComp>(
        [](const GameUIComp& hud) { hud.levelNoText->text = fmt::format("Level {0}", CustomSceneManager::LevelNo); });
}

void GameUISystem::Update()
{
    // The win has raised the progress already, and winning the same level again would raise it once more.
    if (GetInjection<LevelState>()->state == LevelState::GameState::LevelComplete)
        return;

    Q().For<GameUIComp>([](const GameUIComp& hud) {
        if (hud.restartButton->clicked && !CustomSceneManager::IsLoading())
            CustomSceneManager::ReloadScene();
    });
}

} // namespace Game::Scripts::GameUI
