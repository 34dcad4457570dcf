/*
 * Makes the level HUD, weapon buttons, ring and ring layout known to the registry.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/GameUI/GameUIComps.h"
#include "game/GameUI/RadialButtonLayoutMono.h"

namespace Game::Scripts::GameUI {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<GameUISerialized>(registry);
    RegisterTypes<BowButtonSerialized, CatapultButtonSerialized, MultipleArrowButtonSerialized>(registry);
    RegisterTypes<RadialWeaponMenuSerialized, RadialWeaponLayoutContainerSerialized>(registry);
    // Neither needs the `SerializedComponent` wrapper: one is itself a behaviour, the other is put
    // on entities by `WeaponSwitchUISystem`.
    RegisterTypes<RadialButtonLayoutMono, WeaponSwitchLayoutComp>(registry);
}

} // namespace Game::Scripts::GameUI
