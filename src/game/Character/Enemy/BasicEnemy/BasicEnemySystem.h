#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character::Enemy::BasicEnemy {

/// What an enemy does at the moment when its animation strikes.
class BasicEnemySystem : public SystemBase
{
public:
    /// One strike at the gate, unless the enemy has died since its animation got there.
    void Attack(Entity enemyEntity);
};

} // namespace Game::Scripts::Character::Enemy::BasicEnemy
