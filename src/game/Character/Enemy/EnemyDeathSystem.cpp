/*
 * Replaces dying enemies with their freed ragdolls and thins out the corpses that pile up. New
 * corpses join the end of `deathEnemies`, and the surplus is taken from its front. The two timers
 * run in turn: `destroyTimer` has to finish before `moveTimer` advances, and both restart once a
 * batch is gone.
 */
#include "game/Character/Enemy/EnemyDeathSystem.h"

#include "game/Character/HealthComps.h"
#include "game/Character/Ragdoll/RagdollComp.h"
#include "game/GameUI/WeaponSwitchUISystem.h"
#include "game/Weapon/WeaponComps.h"

namespace Game::Scripts::Character::Enemy {

using Ragdoll::RagdollComp;

namespace {

/// Reached at the end of the sinking, which starts from rest.
constexpr float SinkingSpeed = 5;

void Sink(const DeathEnemyData& corpse, float depth)
{
    // Kinematic bodies ignore gravity and contacts, so the ground does not hold the corpse up.
    for (const Ref<Body>& body : corpse.rigidbodies)
        body->SetKinematic(true);
    corpse.transform->SetPosition(corpse.transform->Position() - Axis::Up * depth);
}

} // namespace

void EnemyDeathSystem::Update()
{
    DropRagdolls();
    SinkSurplusCorpses();
}

void EnemyDeathSystem::DropRagdolls()
{
    Q().For<TransformComp, RagdollComp, DieComp>(
        [this](Entity enemy, const TransformComp& pose, const RagdollComp& ragdoll, const DieComp& death) {
            deathEnemies.Add({ragdoll.ragdollGameObject->GetTransform(), ragdoll.ragdollRigidbodies});
            const Vec3 away = Normalized(pose.transform->Position() - death.hitPoint);
            // Has to come before `Destroy`: it detaches the ragdoll, which would otherwise go down
            // with the enemy.
            ragdoll.Activate(away * death.ragdollForce, ForceMode::VelocityChange);
            enemy.Destroy();
            CountKill();
        });
}

// What matters is the weapon in use when the death is handled, not the one that dealt the hit.
void EnemyDeathSystem::CountKill()
{
    if (!Get<GameUI::WeaponSwitchUISystem>().IsUsingSpecialWeapon())
        Q().For<Weapon::EnemyKillCountComp>([](Weapon::EnemyKillCountComp& kills) { ++kills.killCount; });
}

void EnemyDeathSystem::SinkSurplusCorpses()
{
    // With 14 corpses the surplus is 2, and entries 0 and 1 sink.
    const int surplus = deathEnemies.Count() - destroyCount;
    if (surplus <= 0 || !destroyTimer.Update(Time::Delta()))
        return;

    moveTimer.Update(Time::Delta());
    for (int i = 0; i < surplus; ++i)
    {
        const DeathEnemyData& corpse = deathEnemies[i];
        if (!corpse.transform)
            continue;
        // Halfway through the 5 seconds the speed is 2.5 units a second, and the whole sinking
        // covers about 12.5 units.
        Sink(corpse, moveTimer.NormalizedTime() * SinkingSpeed * Time::Delta());
        if (moveTimer.Done())
            corpse.transform->Owner().Destroy();
    }
    if (!moveTimer.Done())
        return;

    deathEnemies.RemoveRange(0, surplus);
    destroyTimer.Restart();
    moveTimer.Restart();
}

} // namespace Game::Scripts::Character::Enemy
