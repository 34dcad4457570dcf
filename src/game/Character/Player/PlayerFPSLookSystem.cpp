/*
 * Turns the bow towards its aim while it is the weapon in use and a finger is down.
 */
#include "game/Character/Player/PlayerFPSLookSystem.h"

#include "game/Character/Player/PlayerComps.h"
#include "game/Level/LevelState.h"
#include "input/FingerInput.h"

namespace Game::Scripts::Character::Player {

void PlayerFPSLookSystem::Update()
{
    const Zorva::Input::Finger finger = Zorva::Input::FingerInput::Default();
    if (GetInjection<LevelState>()->usingWeaponType != Weapon::WeaponType::Bow || !finger.down)
        return;

    Q().For<TransformComp, PlayerFPSLookComp>([&](const TransformComp& pose, PlayerFPSLookComp& look) {
        // The drag moves the aim at once, and the bow follows by a share. What is left when the
        // finger lifts is taken up at the next touch.
        look.Drag(finger.DeltaInch());
        pose.transform->SetLocalRotation(Slerp(pose.transform->LocalRotation(), look.Aim(), look.Blend()));
    });
}

} // namespace Game::Scripts::Character::Player
