/*
 * Declares one registration function; a forward declaration of the registry is enough for it.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::Character {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::Character
