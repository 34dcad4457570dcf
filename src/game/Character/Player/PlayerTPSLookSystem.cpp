/*
 * Aims the catapult while it is in use and a finger is down, splitting one drag between the object
 * and its camera target.
 */
#include "game/Character/Player/PlayerTPSLookSystem.h"

#include "game/Character/Player/PlayerComps.h"
#include "game/Level/LevelState.h"
#include "input/FingerInput.h"

namespace Game::Scripts::Character::Player {

void PlayerTPSLookSystem::Update()
{
    const Zorva::Input::Finger finger = Zorva::Input::FingerInput::Default();
    if (GetInjection<LevelState>()->usingWeaponType != Weapon::WeaponType::Catapult || !finger.down)
        return;

    Q().For<TransformComp, PlayerTPSLookComp>([&](const TransformComp& pose, PlayerTPSLookComp& look) {
        look.Drag(finger.DeltaInch());
        // The pitch is left out, so that the catapult itself does not tilt with the view.
        const Quat heading = FromEuler(look.startRot + Vec3(0, look.yRot, 0));
        pose.transform->SetRotation(Slerp(pose.transform->Rotation(), heading, look.Blend()));
        // World rotations are set on both, so the turn would not add up even if the target were a
        // child of the object.
        look.camTargetTransform->SetRotation(Slerp(look.camTargetTransform->Rotation(), look.Aim(), look.Blend()));
    });
}

} // namespace Game::Scripts::Character::Player
