/*
 * Declares the registration function for the game UI's types.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::GameUI {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::GameUI
