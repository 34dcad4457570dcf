/*
 * Hooks popup bookkeeping into the component pool: assigning a popup pushes an index that sets its
 * canvas's sorting order, and resetting it takes the index off again.
 */
#include "ui/PopupComps.h"

#include "core/Authoring.h"

namespace Zorva::UI {

void PopupComp::Init()
{
    popupCounter = 0;
    stack.clear();
    Ecs::ComponentPool<PopupComp>::Assign = Assign;
    Ecs::ComponentPool<PopupComp>::Reset = Reset;
}

void PopupComp::Assign(PopupComp& slot, PopupComp value)
{
    slot = value;
    // One above the last open index, not the number open: if 1 closes among 0, 1 and 2, the next
    // is 3, where the number would repeat 2.
    slot.popupIdx = stack.empty() ? 0 : stack.back() + 1;
    stack.push_back(slot.popupIdx);
    ++popupCounter;
    slot.canvas->sortingOrder = popupStartingSortingOrder + slot.popupIdx;
}

void PopupComp::Reset(PopupComp& popup)
{
    // Erased by value, as popups may close in any order.
    std::erase(stack, popup.popupIdx);
    --popupCounter;
    popup = {};
}

void PopupComp::OnContentLoaded(const Kelvo::Object& owner)
{
    Core::FillFromChildren(canvas, owner);
    Core::FillFromChildren(graphicRaycaster, owner);
    Core::RequireAuthored(canvas, "canvas");
    Core::RequireAuthored(graphicRaycaster, "graphicRaycaster");
}

void PopupAnimationComp::OnContentLoaded(const Kelvo::Object& owner)
{
    Core::FillFromChildren(animator, owner);
    Core::RequireAuthored(animator, "animator");
}

PopupAnimationComp PopupAnimationSerialized::GetComponent()
{
    component.animator->Play(component.revealAnimation);
    return component;
}

} // namespace Zorva::UI
