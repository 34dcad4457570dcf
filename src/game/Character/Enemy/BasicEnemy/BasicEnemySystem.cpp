/*
 * Passes an attacker's damage on to the gate as a DamageComp, provided both are alive.
 */
#include "game/Character/Enemy/BasicEnemy/BasicEnemySystem.h"

#include "game/Character/Enemy/EnemyComps.h"
#include "game/Character/HealthComps.h"

namespace Game::Scripts::Character::Enemy::BasicEnemy {

void BasicEnemySystem::Attack(Entity enemyEntity)
{
    if (!enemyEntity.IsAlive())
        return;

    Entity gate = Entity::Null;
    // If several entities match, the last one visited is struck; if none does, gate stays Null.
    Q().Include<TransformComp, EnemyTargetComp>().For([&](Entity entity) { gate = entity; });
    if (gate.IsAlive())
        gate.AddComponent(DamageComp{.damage = enemyEntity.GetComponent<EnemyComp>().damage});
}

} // namespace Game::Scripts::Character::Enemy::BasicEnemy
