/*
 * Declares the hook that ties saving to a registry.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::Save {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::Save
