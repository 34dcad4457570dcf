/*
 * Declares the hook that adds the input types to a registry.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::Input {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::Input
