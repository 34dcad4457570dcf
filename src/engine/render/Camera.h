#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Kelvo {

/// Looks along its transform's +z and fills the screen.
class Camera : public Behaviour
{
public:
    /// The running camera that was enabled first; a `NullReferenceError` if there is none.
    static Camera& Main();
    static Camera* FindMain();

    Mat4 View() const;
    Mat4 Projection() const;
    Frustum GetFrustum() const { return FrustumOf(Projection() * View()); }

    /// Half the width and height of what it sees at a distance of 1.
    Vec2 HalfExtent() const;

    /// Pixels, and in z the distance ahead of the camera.
    Vec3 ToScreen(const Vec3& worldPoint) const;
    Ray RayThrough(Vec2 screenPoint) const;

    int ExecutionOrder() const override { return EngineOrder; }

    /// From the bottom of the screen to the top.
    float fieldOfView = 60;
    /// On a screen narrower than this, width over height, the view grows taller rather than losing its sides.
    float narrowestAspect = 0;
    float nearPlane = 0.1f;
    float farPlane = 1000;

private:
    void OnContentLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(Camera, (), (fieldOfView, narrowestAspect, nearPlane, farPlane))

} // namespace Kelvo
