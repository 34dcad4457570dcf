/*
 * Solves a throw as even motion over the ground plus a parabola in height. The constructor derives
 * the duration from ground distance and speed, then the upward speed that reaches the end height
 * in that time; sampling only evaluates the result.
 */
#include "game/Plugins/Trajectory/Trajectory.h"

namespace ZorvaPlugins::Trajectory {

using namespace Kelvo;

float TrajectoryMath::GroundDistance(const Vec3& p1, const Vec3& p2)
{
    return std::hypot(p1.x - p2.x, p1.z - p2.z);
}

float TrajectoryMath::PredictInitYVel(float startY, float endY, float gravity, float flyingDuration)
{
    // Solves `endY = startY + v * t - gravity * t * t / 2` for `v`. To climb 2 in 1 second under a
    // gravity of 10 takes 2 + 5 = 7.
    return flyingDuration == 0 ? 0 : (endY - startY) / flyingDuration + gravity * 0.5f * flyingDuration;
}

float TrajectoryMath::PredictYPos(float startY, float initSpeed, float gravity, float time)
{
    return startY + initSpeed * time - 0.5f * gravity * time * time;
}

// Members are initialized in the order of their declaration, and `initYVelocity` reads `duration`,
// so `duration` must stay declared before it.
Trajectory::Trajectory(const Vec3& startPos, const Vec3& endPos, float horizontalSpeed, float gravity)
    : startPos(startPos),
      groundStartPos(startPos.x, 0, startPos.z),
      groundEndPos(endPos.x, 0, endPos.z),
      duration(horizontalSpeed > 0 ? TrajectoryMath::GroundDistance(startPos, endPos) / horizontalSpeed : 0),
      initYVelocity(TrajectoryMath::PredictInitYVel(startPos.y, endPos.y, gravity, duration)),
      gravity(gravity)
{
}

Vec3 Trajectory::SamplePos(float time) const
{
    // Also keeps `t / duration` below from dividing by zero.
    if (duration == 0)
        return startPos;

    const float t = Clamp(time, 0, duration);
    const Vec3 ground = Lerp(groundStartPos, groundEndPos, t / duration);
    return {ground.x, TrajectoryMath::PredictYPos(startPos.y, initYVelocity, gravity, t), ground.z};
}

} // namespace ZorvaPlugins::Trajectory
