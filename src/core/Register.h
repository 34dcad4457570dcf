/*
 * Declares the package's registration entry point; `Registry` is only forward-declared, as a
 * reference needs no more.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::Core {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::Core
