/*
 * Has the list of scanned objects emptied before the first scene starts.
 */
#include "cheat/Register.h"

#include "cheat/CheatManager.h"
#include "engine/content/Registry.h"

namespace Zorva::Cheat {

void Register(Kelvo::Registry& registry)
{
    registry.beforeFirstScene.Subscribe(CheatManager::Init);
}

} // namespace Zorva::Cheat
