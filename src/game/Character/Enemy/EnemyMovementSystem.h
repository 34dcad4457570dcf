#pragma once

#include "game/Character/Enemy/EnemyComps.h"
#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character::Enemy {

/// Leads waves along the path in formation and then to the gate, and through it once the level is lost.
class EnemyMovementSystem : public SystemBase
{
public:
    void Update();

private:
    void LeadWaves(const Vec3& gatePosition);
    void DriveEnemies(const Vec3& gatePosition);
    void StormGate();
};

} // namespace Game::Scripts::Character::Enemy
