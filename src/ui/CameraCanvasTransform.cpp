/*
 * Each frame, gives the object a pose relative to the canvas's camera, and leaves it alone while
 * canvas or camera is not set.
 */
#include "ui/CameraCanvasTransform.h"

namespace Zorva::UI {

void CameraCanvasTransform::OnFrame()
{
    if (!parentCanvas || !parentCanvas->camera)
        return;

    const Kelvo::Transform& eye = parentCanvas->camera->GetTransform();
    const Kelvo::Vec3 offset = localPos + Kelvo::Axis::Forward * parentCanvas->planeDistance;
    GetTransform().SetPose(eye.Position() + eye.Rotation() * offset, eye.Rotation() * Kelvo::FromEuler(localRotation));
}

} // namespace Zorva::UI
