#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character::Enemy {

/// Decides which enemies are near enough to the gate to stand and attack it.
class EnemyAttackSystem : public SystemBase
{
public:
    void Attack();
};

} // namespace Game::Scripts::Character::Enemy
