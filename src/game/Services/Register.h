/*
 * Declares the registration of the game's analytics handlers.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::Services {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::Services
