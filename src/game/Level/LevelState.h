#pragma once

#include "base/Event.h"
#include "cheat/Cheatable.h"
#include "game/Weapon/WeaponComps.h"

// What the level controller injects for every system to share, besides the `PrefabReferences`.

namespace Game::Scripts {

struct LevelState : Zorva::Cheat::Cheatable<LevelState>
{
    enum class GameState
    {
        Game,
        LevelComplete,
        LevelFailed
    };

    /// Only holds back the systems: physics, agents and animation run on.
    bool paused = false;
    GameState state = GameState::Game;
    /// The physics steps that came before this frame.
    int nFixedUpdateCall = 0;
    /// Only `CameraFollowSystem` changes it.
    Weapon::WeaponType usingWeaponType = Weapon::WeaponType::Catapult;
};
BOOST_DESCRIBE_STRUCT(LevelState, (), (paused, state, nFixedUpdateCall, usingWeaponType))

struct LevelEvents
{
    Zorva::Event<bool> onPause;
};

/// The place for settings that differ from level to level.
struct LevelSettings
{};
BOOST_DESCRIBE_STRUCT(LevelSettings, (), ())

struct LevelSettingsMono : Behaviour
{
    LevelSettings levelSettings;
};
BOOST_DESCRIBE_STRUCT(LevelSettingsMono, (), (levelSettings))

} // namespace Game::Scripts
