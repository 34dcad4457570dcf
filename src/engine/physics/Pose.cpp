/*
 * Blends the last two steps of a body for display, and finds the game's writes by comparing the
 * transform with the pose that was shown last.
 */
#include "engine/physics/Pose.h"

namespace Kelvo {
namespace {

// Changing parents rounds a world pose by up to this much.
constexpr float RoundingDistance = 1e-4f;
constexpr float RoundingAngle = 1e-3f;

} // namespace

bool SmoothedPose::TakeWrites(const Transform& transform)
{
    const Pose written = Pose::Of(transform);
    const bool moved = !shown.IsNear(written.position, RoundingDistance);
    const bool turned = !shown.IsNear(written.rotation, RoundingAngle);
    // All three poses take the new position, so that the next Show does not glide there from the
    // old one.
    if (moved)
        previous.position = current.position = shown.position = written.position;
    if (turned)
        previous.rotation = current.rotation = shown.rotation = written.rotation;
    return moved || turned;
}

void SmoothedPose::Show(Transform& transform, float lag)
{
    transform.SetPose(Lerp(previous.position, current.position, lag), Lerp(previous.rotation, current.rotation, lag));
    // Read back from the transform, since going through a parent may have rounded the pose.
    shown = Pose::Of(transform);
}

} // namespace Kelvo
