/*
 * Declares the trajectory plugin's registration, which lies outside the `Game` namespace.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace ZorvaPlugins::Trajectory {

void Register(Kelvo::Registry& registry);

} // namespace ZorvaPlugins::Trajectory
