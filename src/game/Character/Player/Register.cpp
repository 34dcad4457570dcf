/*
 * Registers the camera and look components in their serialized forms. `CameraChangeComp` goes in
 * as it is, since `CameraFollowSystem` creates it during play.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Character/Player/PlayerComps.h"

namespace Game::Scripts::Character::Player {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<CameraFollowSerialized, MainCameraSerialized, CameraTargetSerialized, CameraChangeComp>(registry);
    RegisterTypes<PlayerFPSLookSerialized, PlayerTPSLookSerialized>(registry);
}

} // namespace Game::Scripts::Character::Player
