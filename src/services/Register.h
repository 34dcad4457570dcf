/*
 * Declares the services' registration entry point, for which a forward-declared registry is
 * enough.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::Services {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::Services
