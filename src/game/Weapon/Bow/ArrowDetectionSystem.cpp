/*
 * Finds what flying arrows hit by casting a sphere along the stretch that each has covered since
 * its last sweep, so that a fast arrow cannot skip over a thin target. A hit freezes the arrow,
 * hurts the target, and ties the arrow to what it struck. Losing MovingArrowComp then takes the
 * arrow out of later sweeps.
 */
#include "game/Weapon/Bow/ArrowDetectionSystem.h"

#include "game/Character/HealthComps.h"
#include "game/Parenting/ParentingComp.h"
#include "game/Shared/Constants.h"
#include "game/Sound/EnemySoundSystem.h"

namespace Game::Scripts::Weapon::Bow {

using namespace ZorvaGame::Constants;

namespace {

// Where an arrow comes to rest, from the point that it hit.
constexpr float StickLift = 0.25f;
constexpr float StickDepth = 0.5f;

} // namespace

void ArrowDetectionSystem::Update()
{
    Q().Include<MovingArrowComp>().For<TransformComp, ArrowComp>(
        [this](Entity arrowEntity, const TransformComp& pose, ArrowComp& arrow) {
            // Returns the old position while storing the new one, so successive sweeps join
            // without a gap: from 3 to 5 in this frame, from 5 onwards in the next.
            const Vec3 start = std::exchange(arrow.lastPosition, arrow.rigidbody->Position());
            const Vec3 travel = arrow.lastPosition - start;
            if (const auto hit = Physics::CastSphere({start, Normalized(travel)}, ArrowCastRadius, glm::length(travel)))
                Strike(arrowEntity, *pose.transform, arrow, *hit);
        });
}

void ArrowDetectionSystem::Strike(Entity arrowEntity, Transform& transform, const ArrowComp& arrow, const CastHit& hit)
{
    // Read before the body turns kinematic, while it still has the velocity of its flight.
    const Vec3 flight = Normalized(arrow.rigidbody->Velocity());
    // A hit at (10, 1, 0) by an arrow flying along x leaves it at (10.5, 1.25, 0).
    const Vec3 stickPoint = hit.point + Axis::Up * StickLift + flight * StickDepth;
    arrow.rigidbody->SetKinematic(true);
    arrow.trailRenderer->SetEnabled(false);
    transform.SetPosition(stickPoint);

    Hurt(Zorva::EcsKelvo::ZorGetEntity(*hit.collider), arrow.damage, stickPoint);

    Body* body = hit.collider->AttachedBody();
    // A collider that belongs to a body is followed through that body, and a lone collider through
    // its own transform.
    Transform& parent = body ? body->GetTransform() : hit.collider->GetTransform();
    arrowEntity.RemoveComponent<MovingArrowComp>();
    // The pose is stored relative to the parent, so that the arrow can keep its place as the
    // parent moves and turns.
    arrowEntity.AddComponent(
        Parenting::ParentingComp{.parentTransform = parent,
                                 .localPosition = parent.ToLocal(stickPoint),
                                 .localRotation = glm::inverse(parent.Rotation()) * transform.Rotation()});
    if (body)
        body->AddForce(flight * ArrowForce, ForceMode::VelocityChange);
}

void ArrowDetectionSystem::Hurt(Entity target, float damage, const Vec3& point)
{
    if (!target.IsAlive())
        return;

    // Damage is left on the target as a component. A living target without health takes none, but
    // the hit is still heard.
    if (target.HasComponent<Character::HealthComp>())
        target.AddComponent(Character::DamageComp{.damage = damage, .hitPoint = point, .hitForce = ArrowForce});
    Get<Sound::EnemySoundSystem>().PlayHitSound(point);
}

} // namespace Game::Scripts::Weapon::Bow
