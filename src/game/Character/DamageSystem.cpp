/*
 * Works through pending DamageComps in three passes: a particle for each enemy hit, a death effect
 * for enemies about to run out of health, then the subtraction itself. The last pass consumes the
 * DamageComp of each victim that has health and, at zero or below, swaps its HealthComp for a
 * DieComp.
 */
#include "game/Character/DamageSystem.h"

#include "engine/math/Random.h"
#include "game/Character/Enemy/EnemyComps.h"
#include "game/Character/HealthComps.h"
#include "game/Weapon/Bow/BowComps.h"

namespace Game::Scripts::Character {

using Enemy::BasicEnemy::EnemyComp;

namespace {

// Whole degrees.
constexpr int LeastHitTilt = 35;
constexpr int MostHitTilt = 69;

constexpr float DeathEffectLift = 0.1f;

} // namespace

void DamageSystem::Update()
{
    // The order matters: ApplyHits removes the component that both effect passes query, and copies
    // the hit point that ShowHits may have filled in.
    ShowHits();
    ShowDeaths();
    ApplyHits();
}

void DamageSystem::ShowHits()
{
    Q().For<TransformComp, EnemyComp, DamageComp>(
        [this](const TransformComp& pose, const EnemyComp& enemy, DamageComp& hit) {
            const Vec3 position = pose.transform->Position();
            // A zero hit point counts as not given. The replacement is stored back, so a later
            // DieComp gets it too.
            if (IsZero(hit.hitPoint))
                hit.hitPoint = position;

            const Template& effect = Random::Current().Pick(enemy.hitParticle);
            const auto tilt = static_cast<float>(Random::Current().Between(LeastHitTilt, MostHitTilt + 1));
            const Vec3 tiltAxis = glm::cross(FindPosition<Weapon::Bow::BowComp>(*this) - hit.hitPoint, Axis::Up);
            GameObjectEntityCreation::Instantiate(world(), effect, hit.hitPoint,
                                                  LookRotation(hit.hitPoint - position) * AngleAxis(tilt, tiltAxis));
        });
}

void DamageSystem::ShowDeaths()
{
    Q().For<TransformComp, EnemyComp, HealthComp, DamageComp>(
        [this](const TransformComp& pose, const EnemyComp& enemy, const HealthComp& life, const DamageComp& hit) {
            // Health is still untouched here, so the outcome is predicted: 10 health and 10 damage
            // give 0, a death, as in ApplyHits.
            if (life.health - hit.damage <= 0)
                GameObjectEntityCreation::Instantiate(world(), enemy.dieParticle,
                                                      pose.transform->Position() + Axis::Up * DeathEffectLift, Quat());
        });
}

void DamageSystem::ApplyHits()
{
    Q().For<HealthComp, DamageComp>([](Entity victim, HealthComp& life, const DamageComp& hit) {
        life.health -= hit.damage;
        victim.RemoveComponent<DamageComp>();
        if (life.health > 0)
            return;

        // Without health a corpse takes no further hits.
        victim.AddComponent(DieComp{.hitPoint = hit.hitPoint, .ragdollForce = hit.hitForce});
        victim.RemoveComponent<HealthComp>();
    });
}

} // namespace Game::Scripts::Character
