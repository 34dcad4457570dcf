/*
 * Registers the component that ties an arrow to what it hit, using the bridge's `RegisterTypes`.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/Parenting/ParentingComp.h"

namespace Game::Scripts::Parenting {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<ParentingComp>(registry);
}

} // namespace Game::Scripts::Parenting
