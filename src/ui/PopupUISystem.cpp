#include "ui/PopupUISystem.h"

#include "ui/PopupComps.h"
#include "ui/UIStateComps.h"

namespace Zorva::UI {

using Ecs::Entity;

void PopupUISystem::Update()
{
    StepClosingPopups();
    ActivateTopPopup();
    Q().For<PopupComp>([this](Entity entity, const PopupComp& popup) {
        if (popup.closeButton && popup.closeButton->clicked)
            Close(entity);
    });
}

void PopupUISystem::StepClosingPopups()
{
    auto& routines = popupAnimateAndDestroyRoutines;
    for (auto i = std::ssize(routines) - 1; i >= 0; --i)
        if (routines[i].Update())
            routines.erase(routines.begin() + i);
}

void PopupUISystem::ActivateTopPopup()
{
    Q().For<PopupComp, UIStateComp>([](Entity entity, const PopupComp& popup, const UIStateComp& ui) {
        if (ui.state == UIStateComp::ACTIVE_STATE || ui.state == UIStateComp::INACTIVE_STATE)
            ChangeState(entity, StateFor(popup.IsOnTop()));
    });
}

void PopupUISystem::Close(Entity popupEntity)
{
    popupEntity.GetComponent<PopupComp>().graphicRaycaster->SetEnabled(false);

    const PopupAnimationComp* animation =
        popupEntity.HasComponent<PopupAnimationComp>() ? &popupEntity.GetComponent<PopupAnimationComp>() : nullptr;
    if (animation && !animation->hideAnimation.empty())
        popupAnimateAndDestroyRoutines.emplace_back(
            AnimateAndDestroy(popupEntity, animation->animator, animation->hideAnimation));
    else
        popupEntity.Destroy();
}

Steps PopupUISystem::AnimateAndDestroy(Entity popupEntity, Kelvo::Ref<Kelvo::Animator> animator, std::string state)
{
    // Something else may destroy the popup meanwhile.
    if (animator)
        animator->Play(state, 0);
    do
        co_yield NextStep;
    while (animator && animator->StateTime() < 1 && animator->IsInState(state));
    popupEntity.Destroy();
}

void PopupUISystem::HandleUIStateChanges()
{
    Q().Include<UIStateChangedComp>().For<PopupComp, UIStateComp>([](const PopupComp& popup, const UIStateComp& ui) {
        popup.graphicRaycaster->SetEnabled(ui.state == UIStateComp::ACTIVE_STATE);
    });
    Q().Include<UIStateChangedComp>().For<PopupAnimationComp, UIStateComp>(
        [](const PopupAnimationComp& animation, const UIStateComp& ui) {
            if (ui.state == UIStateComp::INACTIVE_STATE)
                animation.animator->Play(animation.hideAnimation, 0);
            else if (ui.state == UIStateComp::ACTIVE_STATE)
                animation.animator->Play(animation.revealAnimation, 0);
        });
}

} // namespace Zorva::UI
