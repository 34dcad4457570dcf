/*
 * Declares the bow's registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::Weapon::Bow {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::Weapon::Bow
