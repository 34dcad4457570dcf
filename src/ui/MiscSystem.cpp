/*
 * On a state change, shows one object for the active state and the other for the inactive one; any
 * other state hides both.
 */
#include "ui/MiscSystem.h"

#include "ui/UIStateComps.h"

namespace Zorva::UI {

void MiscSystem::HandleStateChanges()
{
    Q().Include<UIStateChangedComp>().For<UIStateComp, GameObjectActiveToggleComp>(
        [](const UIStateComp& ui, const GameObjectActiveToggleComp& objects) {
            objects.active->SetActive(ui.state == UIStateComp::ACTIVE_STATE);
            objects.inactive->SetActive(ui.state == UIStateComp::INACTIVE_STATE);
        });
}

} // namespace Zorva::UI
