#include "game/Weapon/Bow/BowComps.h"

#include "game/Shared/Needs.h"
#include "game/Sound/SoundComps.h"
#include "game/Weapon/Ability/Bow/MultipleArrowComps.h"
#include "game/Weapon/Trajectory/TrajectoryComps.h"

namespace Game::Scripts::Weapon::Bow {
namespace {

constexpr int ArrowCapacity = 128;

/// The bow's parent looks back at the player, so this pulls the bow closer.
const Vec3 BowPull{0, 0, 0.1f};

} // namespace

void BowComp::OnContentLoaded(const Object& bow) const
{
    CheckReferences(*this);
    Trajectory::CheckPreview(trajectory, "trajectory");
    CheckHas<Ability::Bow::MultipleArrowAbilityComp>(bow, bow.Name());
    Sound::CheckOwnWeaponSound(bow, bow.Name());
}

BowComp BowSerialized::GetComponent()
{
    component.arrowEntities = Zorva::Core::DynamicArray<Entity>(ArrowCapacity);
    component.bowStartPos = GetTransform().LocalPosition();
    component.bowEndPos = component.bowStartPos + BowPull;
    component.ropeStartPos = component.bowRopeBone->LocalPosition();
    component.ropeEndPos = {component.ropeStartPos.x, component.strecthEnd, component.ropeStartPos.z};
    return component;
}

ArrowComp ArrowSerialized::GetComponent()
{
    // An arrow goes back to the pool in whatever state it was, which may be in mid-flight.
    component.trailRenderer->SetEnabled(false);
    component.rigidbody->SetKinematic(true);
    GetTransform().SetParent(nullptr);
    return component;
}

} // namespace Game::Scripts::Weapon::Bow
