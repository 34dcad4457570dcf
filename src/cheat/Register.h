/*
 * Declares the cheat tools' registration, which needs the registry only by reference.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::Cheat {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::Cheat
