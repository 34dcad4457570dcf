/*
 * Declares the hook that adds the misc types to a registry.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::Misc {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::Misc
