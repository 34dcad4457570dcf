#pragma once

#include "game/Level/LevelState.h"

namespace Game::Scripts::LevelEndUI {

/// Decides, once, whether the level is won or lost, and brings up the end screen.
class LevelEndDetectionSystem : public SystemBase, public Zorva::Cheat::Cheatable<LevelEndDetectionSystem>
{
public:
    void Awake();
    void Update();

    Zorva::Steps InstantiateWithDelay(Template prefab, float delay);

    static auto CheatMarks()
    {
        using Zorva::Cheat::CheatTriggerAttribute;
        return std::tuple(CheatTriggerAttribute(&LevelEndDetectionSystem::triggerLevelComplete, {Key::C}),
                          CheatTriggerAttribute(&LevelEndDetectionSystem::triggerLevelFail, {Key::F}));
    }

    /// When both are set, the level is won.
    bool triggerLevelComplete = false;
    bool triggerLevelFail = false;

private:
    void Detect();
    void Win();
    void Lose();
    void End(LevelState::GameState outcome, const Template& screen);
    void HideWeaponRadial();

    /// The time for which there has been neither an enemy nor a spawner.
    Timer checkLevelWinTimer{1};
};
BOOST_DESCRIBE_STRUCT(LevelEndDetectionSystem, (), (triggerLevelComplete, triggerLevelFail))

} // namespace Game::Scripts::LevelEndUI
