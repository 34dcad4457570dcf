#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character::Player {

/// Aims the bow while a finger is down. Lifting it stops the turn where it is.
class PlayerFPSLookSystem : public SystemBase
{
public:
    void Update();
};

} // namespace Game::Scripts::Character::Player
