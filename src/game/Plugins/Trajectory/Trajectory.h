#pragma once

#include "engine/math/Math.h"

namespace ZorvaPlugins::Trajectory {

// Gravity is positive here, and pulls down.
namespace TrajectoryMath {

float GroundDistance(const Kelvo::Vec3& p1, const Kelvo::Vec3& p2);

/// The upward speed that arrives at `endY` after `flyingDuration`; 0 for a flight that takes no time.
float PredictInitYVel(float startY, float endY, float gravity, float flyingDuration);

float PredictYPos(float startY, float initSpeed, float gravity, float time);

} // namespace TrajectoryMath

/// The arc of a throw from one point to another, in closed form. Without a distance over the ground, or without
/// speed, it takes no time and stays at its start.
struct Trajectory
{
    Trajectory(const Kelvo::Vec3& startPos, const Kelvo::Vec3& endPos, float horizontalSpeed, float gravity);

    /// A time outside the flight gives its nearer end.
    Kelvo::Vec3 SamplePos(float time) const;
    Kelvo::Vec3 SamplePosNormalizedTime(float nTime) const { return SamplePos(duration * nTime); }

    Kelvo::Vec3 startPos;
    Kelvo::Vec3 groundStartPos;
    Kelvo::Vec3 groundEndPos;
    float duration;
    float initYVelocity;
    float gravity;
};

} // namespace ZorvaPlugins::Trajectory
