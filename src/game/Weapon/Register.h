/*
 * Declares the registration of the components that sit directly under Weapon.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::Weapon {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::Weapon
