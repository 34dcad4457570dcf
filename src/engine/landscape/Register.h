/*
 * Declares the one call that enters the landscape's classes in a registry.
 */
#pragma once

namespace Kelvo {

class Registry;

void RegisterLandscape(Registry& registry);

} // namespace Kelvo
