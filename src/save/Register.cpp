/*
 * Registers the save classes and ties SaveUtils to start-up: the cache is emptied before the first
 * scene, and auto save starts after it.
 */
#include "save/Register.h"

#include "engine/content/Registry.h"
#include "save/PrefabLookUpMono.h"
#include "save/SaveUtils.h"

namespace Zorva::Save {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<PrefabLookUpMono, PrefabIdMono>();
    registry.beforeFirstScene.Subscribe(SaveUtils::Reset);
    registry.afterFirstScene.Subscribe(SaveUtils::Instantiate);
    registry.afterFirstScene.Subscribe(SaveUtils::RemoveAbandonedDrafts);
}

} // namespace Zorva::Save
