#pragma once

#include "engine/canvas/Image.h"
#include "game/Shared/Checks.h"

namespace Game::Scripts {

/// On the root of the loading screen.
class LoadingUIMono : public Kelvo::Behaviour
{
public:
    Kelvo::Ref<Kelvo::Image> bar;

private:
    void OnContentLoaded() override { CheckReferences(*this); }
};
BOOST_DESCRIBE_STRUCT(LoadingUIMono, (), (bar))

/// Loads a scene behind the loading screen, and takes both itself and the screen away afterwards.
class SceneLoaderMono : public Kelvo::Behaviour
{
public:
    static void LoadScene(std::string scenePath);

    /// A loader exists whose scene is not the active one yet.
    static bool IsWaitingForScene() { return static_cast<bool>(waiting); }

    std::string sceneName;

private:
    void OnStart() override { StartRoutine(Load()); }
    Zorva::Steps Load();

    static inline Kelvo::Ref<SceneLoaderMono> waiting;
};
BOOST_DESCRIBE_STRUCT(SceneLoaderMono, (), (sceneName))

} // namespace Game::Scripts
