/*
 * Declares the registration of physics classes, with Registry only forward-declared.
 */
#pragma once

namespace Kelvo {

class Registry;

void RegisterPhysics(Registry& registry);

} // namespace Kelvo
