#include "ui/UIStateComps.h"

#include "core/Authoring.h"

namespace Zorva::UI {

void GameObjectActiveToggleComp::OnContentLoaded() const
{
    Core::RequireAuthored(active, "active");
    Core::RequireAuthored(inactive, "inactive");
}

void AnnounceState(Ecs::Entity element, int state)
{
    if (!element.IsAlive())
        return;
    element.GetComponent<UIStateComp>().state = state;
    element.AddComponent<UIStateChangedComp>();
}

void ChangeState(Ecs::Entity element, int state)
{
    if (element.IsAlive() && element.GetComponent<UIStateComp>().state != state)
        AnnounceState(element, state);
}

} // namespace Zorva::UI
