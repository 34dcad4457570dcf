/*
 * Registers the components of the bow and its arrows: the serialized ones, and the states and
 * markers that are added in play.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Weapon/Bow/BowComps.h"

namespace Game::Scripts::Weapon::Bow {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<BowSerialized, BowStrecthComp, ResetBowComp, ArrowTrajectoryComp>(registry);
    RegisterTypes<ArrowSerialized, DelayArrowComp, MovingArrowComp>(registry);
}

} // namespace Game::Scripts::Weapon::Bow
