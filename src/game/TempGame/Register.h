/*
 * Declares the registration of the trial types, with the registry only forward-declared.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::TempGame {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::TempGame
