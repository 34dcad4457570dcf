#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::EcsKelvo {

/// Registers the ECS too, which knows nothing of the engine.
void Register(Kelvo::Registry& registry);

} // namespace Zorva::EcsKelvo
