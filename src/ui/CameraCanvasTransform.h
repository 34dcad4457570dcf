#pragma once

#include "engine/canvas/Canvas.h"

namespace Zorva::UI {

/// Keeps its object on the plane of a camera's canvas. The object must not be under the canvas's own transform.
class CameraCanvasTransform : public Kelvo::Behaviour
{
public:
    Kelvo::Ref<Kelvo::Canvas> parentCanvas;
    /// From the middle of the canvas, along the camera's axes.
    Kelvo::Vec3 localPos;
    /// Euler angles, relative to the camera.
    Kelvo::Vec3 localRotation;

private:
    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(CameraCanvasTransform, (), (parentCanvas, localPos, localRotation))

} // namespace Zorva::UI
