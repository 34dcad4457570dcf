/*
 * Registers the behaviours that handle scenes and adds two start-up hooks, one on each side of the
 * first scene.
 */
#include "game/RegisterFeatures.h"

#include "engine/content/Registry.h"
#include "game/SceneManagement/CustomSceneManager.h"
#include "game/SceneManagement/PreloadMono.h"
#include "game/SceneManagement/SceneLoaderMono.h"

namespace Game::Scripts::SceneManagement {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<PreloadMono, CustomSceneManager, SceneLoaderMono, LoadingUIMono>();
    // `LevelNo` is static, so without this reset a second run in the same process would begin with
    // the level of the last.
    registry.beforeFirstScene.Subscribe([] { CustomSceneManager::LevelNo = 0; });
    registry.afterFirstScene.Subscribe(&PreloadMono::CheckBootScene);
}

} // namespace Game::Scripts::SceneManagement
