#include "ui/SelectionGroupSystem.h"

#include "ui/ButtonComps.h"
#include "ui/SelectionGroupComp.h"
#include "ui/UIStateComps.h"

namespace Zorva::UI {

using Ecs::Entity;

namespace {

bool WasClicked(Entity member)
{
    return member.IsAlive() && member.HasComponent<ClickedComp>();
}

} // namespace

void SelectionGroupSystem::Update()
{
    Q().For<SelectionGroupComp>([](const SelectionGroupComp& group) {
        const auto clicked = std::ranges::find_if(group.buttons, WasClicked);
        if (clicked == group.buttons.end())
            return;

        const bool selects = clicked->GetComponent<UIStateComp>().state != UIStateComp::ACTIVE_STATE;
        for (const Entity member : group.buttons)
            ChangeState(member, StateFor(selects && member == *clicked));
    });
}

} // namespace Zorva::UI
