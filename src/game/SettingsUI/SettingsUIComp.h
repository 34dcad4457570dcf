/*
 * Holds what the settings panel needs from content: its buttons, animator, icons and the two icon
 * colours. The references are checked once on loading, so that systems can use them without
 * testing each one.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "game/Shared/Gameplay.h"
#include "ui/ButtonMono.h"

namespace Game::Scripts::InGameUI {

struct SettingsUIComp : IComponent
{
    // `policyButton` alone may be missing, so test it before use.
    void OnContentLoaded() const { CheckReferences(*this, {"policyButton"}); }

    /// Opens and closes the panel, which pauses and resumes the level.
    Ref<Zorva::UI::ButtonMono> settingsButton;
    Ref<Zorva::UI::ButtonMono> vibrationButton;
    Ref<Zorva::UI::ButtonMono> policyButton;
    Ref<Zorva::UI::ButtonMono> soundButton;
    Ref<Animator> animator;
    Color enabledSettingsIconColor;
    Color disabledSettingsIconColor;
    Ref<Image> vibrationSettingsIcon;
    Ref<Image> soundSettingsIcon;
};
// The check walks this list, so a reference that is added to the struct but not here goes
// unchecked.
BOOST_DESCRIBE_STRUCT(SettingsUIComp, (),
                      (settingsButton, vibrationButton, policyButton, soundButton, animator, enabledSettingsIconColor,
                       disabledSettingsIconColor, vibrationSettingsIcon, soundSettingsIcon))
using SettingsUISerialized = SerializedComponent<SettingsUIComp>;

} // namespace Game::Scripts::InGameUI
