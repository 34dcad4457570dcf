#pragma once

#include "bridge/SerializedComponent.h"
#include "engine/canvas/UiRect.h"

namespace Zorva::Input {

/// Where the stick's base is.
enum class JoystickType
{
    /// Fixed, and the finger must go down on it.
    Static,
    /// Hidden until it appears under a finger.
    Dynamic,
    /// The same, and dragged along by a finger that passes its rim.
    DynamicAndFloating,
    /// Jumps under a finger, and back to its place afterwards.
    DynamicAndStaticWhenNotUsed
};
BOOST_DESCRIBE_ENUM(JoystickType, Static, Dynamic, DynamicAndFloating, DynamicAndStaticWhenNotUsed)

struct JoystickInput
{
    bool inputStarted = false;
    bool inputStartedThisFrame = false;
    bool inputEndedThisFrame = false;
    /// Degrees from straight up, positive to the left.
    float inputAngle = 0;
    /// Its length is 1 on the rim.
    Kelvo::Vec2 inputDirection;
};

struct JoyStickComp : Ecs::IComponent
{
    void OnContentLoaded() const;
    bool HidesWhenIdle() const;

    /// The area in which a dynamic base is placed.
    Kelvo::Ref<Kelvo::UiRect> knobContainerContainer;
    /// The base. Half its width is the knob's range.
    Kelvo::Ref<Kelvo::UiRect> knobContainer;
    Kelvo::Ref<Kelvo::UiRect> knob;
    JoystickInput input;
    JoystickType joystickType = JoystickType::Static;
    bool fingerAssigned = false;
    int assignedFingerId = 0;
    Kelvo::Vec2 knobContainerRestLocalPosition;
    bool screenSpaceOverlay = false;
};
BOOST_DESCRIBE_STRUCT(JoyStickComp, (), (knobContainerContainer, knobContainer, knob, joystickType))

class JoyStickSerialized : public EcsKelvo::SerializedComponent<JoyStickComp>
{
public:
    JoyStickComp GetComponent() override;

    /// Otherwise screen points go through the main camera.
    bool screenSpaceOverlay = true;
};
BOOST_DESCRIBE_STRUCT(JoyStickSerialized, (EcsKelvo::SerializedComponent<JoyStickComp>), (screenSpaceOverlay))

} // namespace Zorva::Input
