/*
 * Declares the function that hooks analytics into the engine's registry.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::ZorvaAnalytics {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::ZorvaAnalytics
