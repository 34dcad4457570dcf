/*
 * Declares the registration of the parenting component, without needing the registry's header.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Game::Scripts::Parenting {

void Register(Kelvo::Registry& registry);

} // namespace Game::Scripts::Parenting
