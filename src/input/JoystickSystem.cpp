#include "input/JoystickSystem.h"

#include "engine/render/Camera.h"
#include "input/FingerInput.h"
#include "input/JoyStickComp.h"

namespace Zorva::Input {

using Kelvo::Vec2;
using Kelvo::Vec3;

namespace {

/// Stands in when no finger is tracked, and releases a joystick whoever holds it.
constexpr int NoFingerId = -128;

const Kelvo::Camera* CameraOf(const JoyStickComp& stick)
{
    return stick.screenSpaceOverlay ? nullptr : Kelvo::Camera::FindMain();
}

Vec2 PointIn(const Kelvo::UiRect& rect, const JoyStickComp& stick, const Finger& finger)
{
    return rect.ScreenToLocal(finger.pos, CameraOf(stick)).value_or(Vec2());
}

float AngleFromUp(Vec2 direction)
{
    constexpr float shortest = 1e-15f;
    const float length = glm::length(direction);
    if (length < shortest)
        return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float angle = glm::degrees(std::acos(Kelvo::Clamp(direction.y / length, -1, 1)));
    // The acos cannot tell left from right, so x gives the sign: (1, 0) becomes -90 and (-1, 0)
    // becomes 90.
    return direction.x > 0 ? -angle : angle;
}

void TryClaim(JoyStickComp& stick, const Finger& finger)
{
    const bool isStatic = stick.joystickType == JoystickType::Static;
    if (isStatic && !stick.knobContainer->Contains(finger.pos, CameraOf(stick)))
        return;

    stick.fingerAssigned = true;
    stick.assignedFingerId = finger.id;
    stick.input.inputStarted = stick.input.inputStartedThisFrame = true;
    if (isStatic)
        return;

    // The base has to move before Steer measures the finger against it in the same update.
    stick.knobContainer->GetTransform().SetLocalPosition({PointIn(*stick.knobContainerContainer, stick, finger), 0});
    stick.knobContainer->Owner().SetActive(true);
}

void Release(JoyStickComp& stick, const Finger& finger)
{
    stick.fingerAssigned = false;
    stick.input = {.inputStartedThisFrame = stick.input.inputStartedThisFrame,
                   .inputEndedThisFrame = finger.upThisFrame};

    if (stick.joystickType == JoystickType::DynamicAndStaticWhenNotUsed)
        stick.knobContainer->GetTransform().SetLocalPosition({stick.knobContainerRestLocalPosition, 0});
    else if (stick.HidesWhenIdle())
        stick.knobContainer->Owner().SetActive(false);
    stick.knob->SetAnchoredPosition({});
}

void Steer(JoyStickComp& stick, const Finger& finger)
{
    // A base 200 wide has a range of 100. A finger at (130, 0) puts the knob at (100, 0) and gives
    // the direction (1, 0), and a floating base is also moved by the 30 left over.
    const float range = stick.knobContainer->LocalRect().size.x / 2;
    const Vec2 point = PointIn(*stick.knobContainer, stick, finger);
    const float reach = glm::length(point);
    const Vec2 direction = Kelvo::Normalized(point);

    Kelvo::Transform& base = stick.knobContainer->GetTransform();
    if (stick.joystickType == JoystickType::DynamicAndFloating && reach > range)
        base.SetLocalPosition(base.LocalPosition() + Vec3(direction * (reach - range), 0));

    const Vec2 offset = direction * std::min(reach, range);
    stick.knob->SetAnchoredPosition(offset);
    stick.input.inputDirection = range > 0 ? offset / range : Vec2();
    stick.input.inputAngle = AngleFromUp(stick.input.inputDirection);
}

} // namespace

void JoystickSystem::Update()
{
    Q().For<JoyStickComp>(
        [](JoyStickComp& stick) { stick.input.inputStartedThisFrame = stick.input.inputEndedThisFrame = false; });

    for (int idx = 0; idx < FingerInput::Count(); ++idx)
        Update(FingerInput::GetByIdx(idx));
    if (FingerInput::Count() == 0)
        Update({.id = NoFingerId});
}

void JoystickSystem::Update(const Finger& finger)
{
    Q().For<JoyStickComp>([&](JoyStickComp& stick) {
        if (stick.fingerAssigned && stick.assignedFingerId != finger.id && finger.id != NoFingerId)
            return;

        if (finger.downThisFrameNoUI())
            TryClaim(stick, finger);
        // Stops a finger that went down on the UI or missed a static base.
        if (!stick.input.inputStarted)
            return;

        if (finger.down)
            Steer(stick, finger);
        else
            Release(stick, finger);
    });
}

} // namespace Zorva::Input
