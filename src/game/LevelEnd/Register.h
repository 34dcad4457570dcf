/*
 * Declares the end screens' registration, with `Registry` forward-declared to spare the engine's
 * header.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::LevelEndUI {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::LevelEndUI
