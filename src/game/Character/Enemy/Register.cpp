/*
 * Registers the enemy, animation, wave, path and gate components in their serialized forms, and
 * the two marker components and the event behaviour as they are.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Character/Enemy/EnemyComps.h"
#include "game/Character/Enemy/HandleEventMono.h"

namespace Game::Scripts::Character::Enemy {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<BasicEnemy::EnemySerialized, EnemyAttackComp, StopMovementComp>(registry);
    RegisterTypes<AnimationSerialized, HandleEventMono>(registry);
    RegisterTypes<WaveWalkerSerialized, SplineSerialized, EnemyTargetSerialized>(registry);
}

} // namespace Game::Scripts::Character::Enemy
