/*
 * Registers the settings panel's component in its `SerializedComponent` form, not as the bare
 * struct.
 */
#include "game/RegisterFeatures.h"

#include "bridge/RegisterTypes.h"
#include "game/SettingsUI/SettingsUIComp.h"

namespace Game::Scripts::InGameUI {

void Register(Kelvo::Registry& registry)
{
    using Zorva::EcsKelvo::RegisterTypes;
    RegisterTypes<SettingsUISerialized>(registry);
}

} // namespace Game::Scripts::InGameUI
