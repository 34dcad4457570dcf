/*
 * Declares the registration of the scene-handling behaviours and their start-up hooks.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::SceneManagement {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::SceneManagement
