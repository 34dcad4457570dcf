/*
 * Marks enemies within range of the gate as attacking and halted, and clears those marks once they
 * are out of range.
 */
#include "game/Character/Enemy/EnemyAttackSystem.h"

#include "game/Character/Enemy/AnimationUtils.h"
#include "game/Character/Enemy/EnemyComps.h"

namespace Game::Scripts::Character::Enemy {

void EnemyAttackSystem::Attack()
{
    const Vec3 gatePosition = FindPosition<EnemyTargetComp>(*this);
    Q().For<EnemyComp, AnimationComp>([&](Entity entity, const EnemyComp& enemy, const AnimationComp& animation) {
        // The comparison is strict: at exactly attackRange an enemy counts as out of range.
        if (glm::distance(enemy.agent->GetTransform().Position(), gatePosition) < enemy.attackRange)
        {
            entity.AddComponent<EnemyAttackComp>();
            entity.AddComponent<StopMovementComp>();
            return;
        }

        // Most enemies are on their way and have neither mark, so there is nothing to record for them.
        if (entity.HasComponent<EnemyAttackComp>())
            entity.RemoveComponent<EnemyAttackComp>();
        // The halt can outlast the attack mark: it stays until neither the attack state nor a
        // transition is running, so the enemy does not move off in mid-swing.
        if (entity.HasComponent<StopMovementComp>() &&
            !AnimationUtils::IsAnimationPlaying(*animation.animator, animation.StateName(AnimationUtils::Attack),
                                                AnimationUtils::DefaultLayer))
            entity.RemoveComponent<StopMovementComp>();
    });
}

} // namespace Game::Scripts::Character::Enemy
