#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character {

/// Turns pending hits into effects, lost health and deaths.
class DamageSystem : public SystemBase
{
public:
    void Update();

private:
    void ShowHits();
    void ShowDeaths();
    void ApplyHits();
};

} // namespace Game::Scripts::Character
