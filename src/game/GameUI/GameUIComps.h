#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/Shared/Gameplay.h"
#include "ui/ButtonMono.h"

namespace Game::Scripts::GameUI {

struct GameUIComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Ref<Zorva::UI::ButtonMono> restartButton;
    Ref<Label> levelNoText;
};
BOOST_DESCRIBE_STRUCT(GameUIComp, (), (restartButton, levelNoText))
using GameUISerialized = SerializedComponent<GameUIComp>;

/// What the three buttons of the weapon menu have in common.
struct WeaponButton
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Ref<Zorva::UI::ButtonMono> buttonMono;
    Ref<Object> selectedRing;
    /// Covers as much of the button as is still to be earned.
    Ref<Image> fillImage;
};
BOOST_DESCRIBE_STRUCT(WeaponButton, (), (buttonMono, selectedRing, fillImage))

struct BowButtonComp : IComponent, WeaponButton
{};
BOOST_DESCRIBE_STRUCT(BowButtonComp, (WeaponButton), ())
using BowButtonSerialized = SerializedComponent<BowButtonComp>;

struct CatapultButtonComp : IComponent, WeaponButton
{};
BOOST_DESCRIBE_STRUCT(CatapultButtonComp, (WeaponButton), ())
using CatapultButtonSerialized = SerializedComponent<CatapultButtonComp>;

struct MultipleArrowButtonComp : IComponent, WeaponButton
{};
BOOST_DESCRIBE_STRUCT(MultipleArrowButtonComp, (WeaponButton), ())
using MultipleArrowButtonSerialized = SerializedComponent<MultipleArrowButtonComp>;

/// On the ring, whose only children are the buttons.
struct RadialWeaponMenuComp : IComponent
{};
BOOST_DESCRIBE_STRUCT(RadialWeaponMenuComp, (), ())
using RadialWeaponMenuSerialized = SerializedComponent<RadialWeaponMenuComp>;

/// Around the ring, to hide it when the level ends.
struct RadialWeaponLayoutContainerComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Ref<CanvasGroup> canvasGroup;
};
BOOST_DESCRIBE_STRUCT(RadialWeaponLayoutContainerComp, (), (canvasGroup))
using RadialWeaponLayoutContainerSerialized = SerializedComponent<RadialWeaponLayoutContainerComp>;

/// A turn of the ring to one of its children, on an entity of its own.
struct WeaponSwitchLayoutComp : IComponent
{
    Timer switchTimer;
    int childIndex = 0;
};

} // namespace Game::Scripts::GameUI
