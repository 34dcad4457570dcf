/*
 * Declares the settings panel's registration, under the `InGameUI` namespace.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::InGameUI {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::InGameUI
