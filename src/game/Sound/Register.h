/*
 * Declares the registration of the sound components, with the registry only forward-declared.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::Sound {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::Sound
