/*
 * Checks a joystick's authored references and prepares its component. GetComponent hides a base
 * that shows only under a finger, and records the resting position to which Release may return it.
 */
#include "input/JoyStickComp.h"

#include "core/Authoring.h"

namespace Zorva::Input {

void JoyStickComp::OnContentLoaded() const
{
    // A static base is not moved, so it needs no area to be placed in.
    if (joystickType != JoystickType::Static)
        Core::RequireAuthored(knobContainerContainer, "knobContainerContainer");
    Core::RequireAuthored(knobContainer, "knobContainer");
    Core::RequireAuthored(knob, "knob");
}

bool JoyStickComp::HidesWhenIdle() const
{
    return joystickType == JoystickType::Dynamic || joystickType == JoystickType::DynamicAndFloating;
}

JoyStickComp JoyStickSerialized::GetComponent()
{
    component.screenSpaceOverlay = screenSpaceOverlay;
    if (component.HidesWhenIdle())
        component.knobContainer->Owner().SetActive(false);
    component.knobContainerRestLocalPosition = component.knobContainer->GetTransform().LocalPosition();
    return component;
}

} // namespace Zorva::Input
