/*
 * Declares the function that registers this namespace's classes with the registry.
 */
#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::SceneManager {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::SceneManager
