#pragma once

#include "support/GameRun.h"

namespace Game::Scripts {

/// A level made of the game's own templates, with as many soldiers on the march as are asked for.
class Battle : public Testing::GameRun
{
public:
    static constexpr int Corpses = 12;
    static constexpr int Arrows = 10;
    /// For this long nobody reaches the gate, the corpses stay awake and the arrows stay in the air.
    static constexpr int Frames = 150;

    explicit Battle(int enemyCount);

    /// Loads the level afresh and runs it until the corpses have just begun to fall.
    void Begin();
    /// False if the numbers are no longer those asked for, or if anybody stands still.
    bool IsInFullSwing() const;

private:
    void ShootArrows();
    void KillSome();

    int enemies;
};

} // namespace Game::Scripts
