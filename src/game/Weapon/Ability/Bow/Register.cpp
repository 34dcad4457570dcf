/*
 * Hands the registry the volley types: the ability in its serialized form, the handler and the
 * arrow marker as plain components.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Weapon/Ability/Bow/MultipleArrowComps.h"

namespace Game::Scripts::Weapon::Ability::Bow {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<MultipleArrowAbilitySerialized, MultipleArrowHandlerComp, MultipleArrowAbilityArrowComp>(registry);
}

} // namespace Game::Scripts::Weapon::Ability::Bow
