/*
 * Turns drags into limited look angles, and captures the poses that looks and camera targets start
 * from.
 */
#include "game/Character/Player/PlayerComps.h"

#include "core/FloatMath.h"
#include "engine/render/Camera.h"

namespace Game::Scripts::Character::Player {

void CameraTargetSerialized::SetCameraPosRot()
{
    const Transform& camera = Camera::Main().GetTransform();
    component.camLocalPosition = camera.LocalPosition();
    component.camLocalRotation = camera.LocalRotation();
}

void DragLook::Drag(Vec2 inches)
{
    // The limits are given as positive sizes. With a speed of 10 and an upward limit of 15,
    // dragging 2 inches up from 0 gives -20, which is clamped to -15.
    xRot = Clamp(xRot - inches.y * lookSpeed, -lookUpAngleLimit, lookDownAngleLimit);
    yRot = Clamp(yRot + inches.x * lookSpeed, -lookLeftAngleLimit, lookRightAngleLimit);
}

float DragLook::Blend() const
{
    return Zorva::Core::FloatMath::LerpT(Time::Delta(), lookSharpness);
}

PlayerFPSLookComp PlayerFPSLookSerialized::GetComponent()
{
    component.startRot = ToEuler(GetTransform().Rotation());
    return component;
}

PlayerTPSLookComp PlayerTPSLookSerialized::GetComponent()
{
    component.startRot = ToEuler(GetTransform().Rotation());
    return component;
}

} // namespace Game::Scripts::Character::Player
