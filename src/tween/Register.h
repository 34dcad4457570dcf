/*
 * Declares the tween types' registration entry point, taking the registry by reference.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::Tween {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::Tween
