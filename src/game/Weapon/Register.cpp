/*
 * Registers the serialized components for the weapon type and the enemy kill count.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Weapon/WeaponComps.h"

namespace Game::Scripts::Weapon {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<WeaponTypeSerialized, EnemyKillCountSerialized>(registry);
}

} // namespace Game::Scripts::Weapon
