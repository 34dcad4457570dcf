/*
 * Registers the health and ragdoll components in their serialized forms, and those for hits and
 * death as they are.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Character/HealthComps.h"
#include "game/Character/Ragdoll/RagdollComp.h"

namespace Game::Scripts::Character {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<HealthSerialized, DamageComp, DieComp, Ragdoll::RagdollSerialized>(registry);
}

} // namespace Game::Scripts::Character
