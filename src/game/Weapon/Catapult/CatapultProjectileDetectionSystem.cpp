/*
 * Keeps a loaded boulder on the arm and finds what a thrown one meets. Update sweeps the ball as a
 * sphere: enemies with health get a DamageComp and the boulder goes on, while scenery makes it
 * burst. LateUpdate holds a boulder that is still kinematic on its follow point, until the launch
 * makes the body dynamic.
 */
#include "game/Weapon/Catapult/CatapultProjectileDetectionSystem.h"

#include "core/ZorDebug.h"
#include "game/Character/HealthComps.h"
#include "game/Level/PrefabReferences.h"
#include "game/Shared/Constants.h"
#include "game/Sound/WeaponSoundSystem.h"
#include "game/Weapon/Catapult/CatapultComps.h"

namespace Game::Scripts::Weapon::Catapult {

void CatapultProjectileDetectionSystem::Update()
{
    Q().For<TransformComp, CatapultProjectileComp>(
        [this](Entity entity, const TransformComp& pose, const CatapultProjectileComp& boulder) {
            const Transform& ball = pose.transform->Child(0);
            const Vec3 position = ball.Position();
            const float radius = ball.LocalScale().x;
            const Vec3 velocity = boulder.rb->Velocity();
            Zorva::Core::ZorDebug::DrawSphere(position + velocity * Time::Delta(), radius, {1, 0, 0, 1}, 0, 15);

            // Enemies are sought on the way ahead, and the scenery on the way that was just flown.
            const Vec3 direction = Normalized(velocity);
            // The distance flown in one frame: a speed of 20 over 0.02 seconds sweeps 0.4.
            const float length = glm::length(velocity) * Time::Delta();
            // Comes before the burst, so enemies ahead are hurt even in the frame in which the
            // boulder meets the scenery.
            HurtEnemies({position, direction}, radius, length, boulder.damage);
            if (Physics::CastSphere({position, -direction}, radius, length, environmentLayer))
                Burst(entity, position);
        });
}

void CatapultProjectileDetectionSystem::LateUpdate()
{
    // Left for the late pass, when the arm already has the pose that this frame's Update gave it.
    Q().For<TransformComp, CatapultProjectileComp>(
        [](const TransformComp& pose, const CatapultProjectileComp& boulder) {
            if (boulder.rb->IsKinematic())
                pose.transform->SetPosition(boulder.followPoint->Position());
        });
}

void CatapultProjectileDetectionSystem::HurtEnemies(const Ray& flight, float radius, float length, float damage)
{
    for (const CastHit& hit : Physics::CastSphereAll(flight, radius, length, enemyLayer, resultBuffer))
    {
        const Entity enemy = Zorva::EcsKelvo::ZorGetEntity(*hit.collider);
        if (enemy.IsAlive() && enemy.HasComponent<Character::HealthComp>())
            enemy.AddComponent(Character::DamageComp{
                .damage = damage, .hitPoint = flight.origin, .hitForce = ZorvaGame::Constants::CatapultForce});
    }
}

void CatapultProjectileDetectionSystem::Burst(Entity boulder, const Vec3& position)
{
    GameObjectEntityCreation::Instantiate(world(), GetInjection<PrefabReferences>()->boulderExplosionParticle, position,
                                          Quat());
    // Asked for while the boulder still exists, since the call takes the entity.
    Get<Sound::WeaponSoundSystem>().PlayWeaponSoundAtPoint(boulder);
    boulder.Destroy();
}

} // namespace Game::Scripts::Weapon::Catapult
