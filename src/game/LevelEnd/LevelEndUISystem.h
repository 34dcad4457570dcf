#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::LevelEndUI {

/// The buttons of the two end screens.
class LevelEndUISystem : public SystemBase
{
public:
    void Update();
};

} // namespace Game::Scripts::LevelEndUI
