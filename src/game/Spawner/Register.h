/*
 * Declares the registration of the spawner, with the registry only forward-declared.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::Spawner {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::Spawner
