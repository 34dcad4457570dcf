#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::GameUI {

/// The level label and the restart button beside it.
class GameUISystem : public SystemBase
{
public:
    void UpdateLevelNo();
    void Update();
};

} // namespace Game::Scripts::GameUI
