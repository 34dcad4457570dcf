#pragma once

#include "game/Shared/Gameplay.h"
#include "ui/ButtonMono.h"

namespace Game::Scripts::LevelEndUI {

/// On the screen of a won level.
struct ContinueButtonComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Ref<Zorva::UI::ButtonMono> buttonMono;
};
BOOST_DESCRIBE_STRUCT(ContinueButtonComp, (), (buttonMono))
using ContinueButtonSerialized = SerializedComponent<ContinueButtonComp>;

/// On the screen of a lost level.
struct RestartButtonComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Ref<Zorva::UI::ButtonMono> buttonMono;
};
BOOST_DESCRIBE_STRUCT(RestartButtonComp, (), (buttonMono))
using RestartButtonSerialized = SerializedComponent<RestartButtonComp>;

} // namespace Game::Scripts::LevelEndUI
