/*
 * Keeps the enabled cameras in the order they were enabled and converts between world space and
 * the screen. The projection, `ToScreen` and `RayThrough` all take their scale from `HalfExtent`,
 * so a change to the field of view reaches them together.
 */
#include "engine/render/Camera.h"

#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Kelvo {
namespace {

std::vector<Camera*> runningCameras;

} // namespace

Camera& Camera::Main()
{
    return Zorva::Require(FindMain(), "The main camera");
}

Camera* Camera::FindMain()
{
    return runningCameras.empty() ? nullptr : runningCameras.front();
}

Mat4 Camera::View() const
{
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Mat4 Camera::Projection() const
{
    const Vec2 half = HalfExtent() * nearPlane;
    return glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::HalfExtent() const
{
    const Vec2 screen = Screen::Size();
    const float aspect = screen.x / screen.y;
    // At an aspect of 0.5 with `narrowestAspect` 1, the height doubles, and the width comes out as
    // it would on a square screen.
    const float height = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, narrowestAspect / aspect);
    return {height * aspect, height};
}

Vec3 Camera::ToScreen(const Vec3& worldPoint) const
{
    const Vec3 seen = View() * Vec4(worldPoint, 1);
    // Keeps the division finite for points level with the camera. The z returned is still the true
    // one, negative behind the camera.
    const float depth = std::abs(seen.z) < Negligible ? Negligible : seen.z;
    return {(Vec2(seen) / (HalfExtent() * depth) + 1.0f) / 2.0f * Vec2(Screen::Size()), seen.z};
}

Ray Camera::RayThrough(Vec2 screenPoint) const
{
    // Maps 0 to the screen size onto -1 to 1, so the middle of the screen gives a slope of zero.
    const Vec2 slope = (screenPoint / Vec2(Screen::Size()) * 2.0f - 1.0f) * HalfExtent();
    return {GetTransform().Position(), GetTransform().Rotation() * Normalized(Vec3(slope, 1))};
}

void Camera::OnContentLoaded()
{
    if (fieldOfView <= 0 || fieldOfView >= 180)
        throw Zorva::ContentError("\"fieldOfView\" must lie between 0 and 180");
    if (nearPlane <= 0 || farPlane <= nearPlane)
        throw Zorva::ContentError("\"nearPlane\" must lie between 0 and \"farPlane\"");
}

void Camera::OnEnable()
{
    runningCameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(runningCameras, this);
}

} // namespace Kelvo
