/*
 * Registers the trajectory demo as an engine class, since it is a behaviour and not an ECS
 * component.
 */
#include "game/RegisterFeatures.h"

#include "engine/content/Registry.h"
#include "game/Plugins/Trajectory/TrajectoryExample.h"

namespace ZorvaPlugins::Trajectory {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<TrajectoryExample>();
}

} // namespace ZorvaPlugins::Trajectory
