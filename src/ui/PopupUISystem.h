#pragma once

#include "core/Routine.h"
#include "ecs/SystemBase.h"
#include "engine/animation/Animator.h"

#include <vector>

namespace Zorva::UI {

class PopupUISystem : public Ecs::SystemBase
{
public:
    void Update();
    void HandleUIStateChanges();

    /// Plays `state`, and destroys the popup once that has ended or something else plays.
    static Steps AnimateAndDestroy(Ecs::Entity popupEntity, Kelvo::Ref<Kelvo::Animator> animator, std::string state);

private:
    void StepClosingPopups();
    void ActivateTopPopup();
    void Close(Ecs::Entity popupEntity);

    std::vector<Core::Routine> popupAnimateAndDestroyRoutines;
};

} // namespace Zorva::UI
