/*
 * Hands the registry the serialized spawner, the one type that this feature registers.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Spawner/SpawnerComps.h"

namespace Game::Scripts::Spawner {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<SpawnerSerialized>(registry);
}

} // namespace Game::Scripts::Spawner
