/*
 * Button clicks set a flag, which input deactivation clears again.
 */
#include "ui/ButtonMono.h"

#include "core/Authoring.h"

namespace Zorva::UI {

void ButtonMono::SetInputActive(bool active)
{
    for (const auto& button : buttons)
        button->SetEnabled(active);
    if (!active)
        clicked = false;
}

void ButtonMono::OnContentLoaded()
{
    Core::RequireAuthored(buttons, "buttons");
}

void ButtonMono::OnCreate()
{
    // The handler tests its reference first, as a button may be clicked when this object is gone
    // or not running.
    for (const auto& button : buttons)
        button->onClick.Subscribe([latch = Kelvo::Ref(this)] {
            if (latch && latch->IsRunning())
                latch->OnButtonDown();
        });
}

} // namespace Zorva::UI
