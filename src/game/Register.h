/*
 * Declares the entry point that registers the game's features in turn.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game {

void Register(Kelvo::Registry& registry);

} // namespace Game
