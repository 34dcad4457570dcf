/*
 * Registers the aim preview in its serialized form, which overrides GetComponent to supply the
 * TrajectoryComp.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Weapon/Trajectory/TrajectoryComps.h"

namespace Game::Scripts::Weapon::Trajectory {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<TrajectorySerialized>(registry);
}

} // namespace Game::Scripts::Weapon::Trajectory
