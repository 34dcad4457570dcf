/*
 * Declares the function that adds the level's behaviours to a registry.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::Level {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::Level
