#pragma once

#include "game/Level/LevelController.h"
#include "game/Level/LevelState.h"
#include "support/TestRun.h"

namespace Testing {

/// The real game with the real content, as the executable runs it.
class GameRun : public TestRun
{
public:
    /// Starts from the boot scene with whatever the data folder holds, and runs until the level can be played.
    void Boot();
    /// The same with a saved game that has reached `levelNo`.
    void Boot(int levelNo);
    /// Quits, and leaves only that saved game.
    void SaveProgress(int levelNo);
    /// Goes straight into a scene, with no boot scene and no loading screen.
    void Enter(const std::string& scene);

    /// Runs until a level is there and the loading screen is not.
    void WaitForLevel();

    // These throw between levels. What they return is gone with the level.
    Game::Scripts::LevelController& Level() const;
    Zorva::Ecs::World& World() const { return Level().GetWorld(); }
    Game::Scripts::LevelState& State() const { return *World().GetInjection<Game::Scripts::LevelState>(); }
    bool IsPlaying() const { return State().state == Game::Scripts::LevelState::GameState::Game; }

    template <class... Components>
    int Count() const
    {
        return World().Q().Include<Components...>().NumberOfEntities();
    }

    /// The first of its kind. Use it at once.
    template <class Component>
    Component& The() const
    {
        return World().Q().Singleton<Component>().ref1();
    }

    template <class Component>
    Kelvo::Vec3 PositionOf() const
    {
        return World()
            .Q()
            .Include<Component>()
            .template Singleton<Zorva::EcsKelvo::TransformComp>()
            .ref1()
            .transform->Position();
    }

    /// Clicks the middle of a behaviour's rectangle.
    void ClickOn(const Kelvo::Behaviour& control);

private:
    mutable Kelvo::Ref<Game::Scripts::LevelController> level;
};

} // namespace Testing
