#include "ui/SelectionGroupComp.h"

#include "core/Authoring.h"
#include "ui/UIStateComps.h"

namespace Zorva::UI {

void SelectionGroupComp::Init() const
{
    // A copy, because marking an entity may move this component.
    for (const Ecs::Entity member : std::vector(buttons))
        AnnounceState(member, UIStateComp::INACTIVE_STATE);
}

SelectionGroupComp SelectionGroupSerialized::GetComponent()
{
    component.buttons = EcsKelvo::ZorToEntityArray(buttons);
    return component;
}

void SelectionGroupSerialized::OnContentLoaded()
{
    Core::RequireAuthored(buttons, "buttons");
}

} // namespace Zorva::UI
