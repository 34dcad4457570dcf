/*
 * Declares the catapult's registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::Weapon::Catapult {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::Weapon::Catapult
