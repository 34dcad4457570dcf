/*
 * Hands the registry the serialized cube component and the TestMono behaviour; TempSystem itself
 * is not registered here.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/TempGame/TempSystem.h"
#include "game/TempGame/TestMono.h"

namespace Game::Scripts::TempGame {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<CubeSerialized, TestMono>(registry);
}

} // namespace Game::Scripts::TempGame
