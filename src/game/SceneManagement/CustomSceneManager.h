#pragma once

#include "game/Shared/Checks.h"
#include "scenes/SceneListScriptable.h"

namespace Game::Scripts::SceneManagement {

/// Knows which level is being played, and which scene plays each level.
class CustomSceneManager : public Kelvo::Behaviour
{
public:
    /// Beyond the end of the list, the scenes from this slot on repeat.
    static constexpr int RepeatStartLevel = 5;

    /// The level that is being played or loaded; 0 before the first.
    static inline int LevelNo = 0;

    /// Made from its resource on demand. It does not outlive the scene.
    static CustomSceneManager& Instance();

    static void LoadLastUnlockedLevel();
    /// Behind the loading screen.
    static void LoadLevel(int levelNo);
    /// At the end of this frame, with no loading screen.
    static void ReloadScene();

    /// From the request for a scene until that scene is the active one. The old level runs on meanwhile.
    static bool IsLoading();

    Kelvo::Asset<Zorva::SceneManager::SceneListScriptable> levelList;

private:
    void OnContentLoaded() override;

    static inline Kelvo::Ref<CustomSceneManager> c;
};
BOOST_DESCRIBE_STRUCT(CustomSceneManager, (), (levelList))

} // namespace Game::Scripts::SceneManagement
