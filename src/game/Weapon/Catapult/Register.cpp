/*
 * Registers the components of the catapult and its boulder, with the markers for the pull, the
 * swing and the aim preview.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Weapon/Catapult/CatapultComps.h"

namespace Game::Scripts::Weapon::Catapult {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<CatapultSerialized, CatapultStretchComp, CatapultShootComp, CatapultTrajectoryComp>(registry);
    RegisterTypes<CatapultProjectileSerialized>(registry);
}

} // namespace Game::Scripts::Weapon::Catapult
