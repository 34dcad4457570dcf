/*
 * Moves the camera rig, and the camera within it, to the weapon in use and then holds the rig
 * there. `ChangeCamera` records the weapon in `LevelState` and creates an entity with a
 * `CameraChangeComp`, which `StepMoves` advances and finally destroys. While such an entity
 * exists, `LateUpdate` leaves the rig alone and a change to another weapon is refused.
 */
#include "game/Character/Player/CameraFollowSystem.h"

#include "engine/device/Input.h"
#include "game/Character/Player/PlayerComps.h"
#include "game/Level/LevelState.h"

namespace Game::Scripts::Character::Player {

using Weapon::WeaponType;

namespace {

constexpr float MoveDuration = 0.5f;

} // namespace

template <class Visit>
void CameraFollowSystem::ForTargetsOf(WeaponType weaponType, Visit visit)
{
    Q().For<Weapon::WeaponTypeComp>([&](const Weapon::WeaponTypeComp& weapon) {
        if (weapon.weaponType == weaponType)
            visit(*weapon.cameraTarget);
    });
}

void CameraFollowSystem::Awake()
{
    GetInjection<LevelState>()->usingWeaponType = WeaponType::Bow;
    // A share of 1 puts the camera there at once, so no move is started that would hold up a
    // change.
    ForTargetsOf(WeaponType::Bow, [this](const GameObjectEntity& target) { MoveTowards(target.entity, 1); });
}

void CameraFollowSystem::Update()
{
    if (Input::WentDown(Key::K))
        ChangeCamera(WeaponType::Catapult);
    else if (Input::WentDown(Key::L))
        ChangeCamera(WeaponType::Bow);
    StepMoves();
}

// Only the rig follows its target here. The camera keeps the local pose that the last move gave
// it.
void CameraFollowSystem::LateUpdate()
{
    if (IsMoving())
        return;

    ForTargetsOf(GetInjection<LevelState>()->usingWeaponType, [this](const GameObjectEntity& target) {
        Q().Include<CameraFollowComp>().For<TransformComp>([&](const TransformComp& rig) {
            rig.transform->SetPose(target.GetTransform().Position(), target.GetTransform().Rotation());
        });
    });
}

void CameraFollowSystem::ChangeCamera(WeaponType weaponType)
{
    WeaponType& inUse = GetInjection<LevelState>()->usingWeaponType;
    if (inUse == weaponType || IsMoving())
        return;

    // Set before the move has run, so the look systems already answer to the new weapon while the
    // camera is on its way.
    inUse = weaponType;
    ForTargetsOf(weaponType, [this](const GameObjectEntity& target) {
        world().CreateEntity(CameraChangeComp{.timer = Timer(MoveDuration), .cameraTarget = target.entity});
    });
}

// During a move to the catapult this is true for the catapult, which is already in use, and false
// for the bow.
bool CameraFollowSystem::Accepts(WeaponType weaponType) const
{
    return GetInjection<LevelState>()->usingWeaponType == weaponType || !IsMoving();
}

bool CameraFollowSystem::IsMoving() const
{
    return !Q().Include<CameraChangeComp>().IsEmpty();
}

void CameraFollowSystem::StepMoves()
{
    Q().For<CameraChangeComp>([this](Entity entity, CameraChangeComp& move) {
        // Each frame blends on from where the last left off, and the final one goes all the way.
        move.timer.Update(Time::Delta());
        // If the timer stood at 0.25, 0.5, 0.75 and 1 in four frames, 75, 37.5, about 9 and
        // finally 0 percent of the way would be left.
        MoveTowards(move.cameraTarget, move.timer.NormalizedTime());
        if (move.timer.Done())
            entity.Destroy();
    });
}

void CameraFollowSystem::MoveTowards(Entity cameraTarget, float t)
{
    // The target entity needs both a `TransformComp`, for the rig, and a `CameraTargetComp`, for
    // the camera.
    const Transform& target = *cameraTarget.GetComponent<TransformComp>().transform;
    Transform& rig = *FindTransform<CameraFollowComp>(*this);
    rig.SetPose(Lerp(rig.Position(), target.Position(), t), Lerp(rig.Rotation(), target.Rotation(), t));

    const CameraTargetComp& pose = cameraTarget.GetComponent<CameraTargetComp>();
    Transform& camera = *FindTransform<MainCameraComp>(*this);
    camera.SetLocalPose(Lerp(camera.LocalPosition(), pose.camLocalPosition, t),
                        Lerp(camera.LocalRotation(), pose.camLocalRotation, t));
}

} // namespace Game::Scripts::Character::Player
