/*
 * Hands the serialized forms of the end screens' two button components to the registry, through
 * the bridge's `RegisterTypes`.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/LevelEnd/LevelEndComps.h"

namespace Game::Scripts::LevelEndUI {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<ContinueButtonSerialized, RestartButtonSerialized>(registry);
}

} // namespace Game::Scripts::LevelEndUI
