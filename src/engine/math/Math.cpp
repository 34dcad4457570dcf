/*
 * Steps and wraps single numbers and builds, converts and blends rotations. Inputs without a
 * direction or a length are caught before anything divides by them, and blends end normalized so
 * that rounding does not build up.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace Kelvo {

float MoveTowards(float current, float target, float maxStep)
{
    if (std::abs(target - current) <= maxStep)
        return target;
    return current + std::copysign(1.0f, target - current) * maxStep;
}

float Repeat(float value, float length)
{
    // Rounding down also wraps negatives: -1 with length 3 gives -1 + 3 = 2. The clamp catches
    // rounding errors at both ends.
    return length > 0 ? Clamp(value - length * std::floor(value / length), 0, length) : 0;
}

Quat FromEuler(const Vec3& degrees)
{
    // Yaw times pitch times roll with the zeros left out, because every animated bone comes through here.
    const Vec3 half = glm::radians(degrees) / 2.0f;
    const Vec3 sin(std::sin(half.x), std::sin(half.y), std::sin(half.z));
    const Vec3 cos(std::cos(half.x), std::cos(half.y), std::cos(half.z));
    const Quat aim(cos.y * cos.x, cos.y * sin.x, sin.y * cos.x, -sin.y * sin.x);
    return {aim.w * cos.z - aim.z * sin.z, aim.x * cos.z + aim.y * sin.z, aim.y * cos.z - aim.x * sin.z,
            aim.w * sin.z + aim.z * cos.z};
}

Vec3 ToEuler(const Quat& rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The level part of the forward axis, which shrinks to 0 as the pitch nears 90 degrees.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};

    // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
    if (level < 1e-4f)
        radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};

    // `fmod` keeps the sign of its input, so 360 is added first: -90 becomes 270.
    const auto wrapped = [](float angle) { return std::fmod(glm::degrees(angle) + 360, 360.0f); };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis)
{
    return IsZero(axis) ? Quat() : glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& upHint)
{
    const Vec3 z = Normalized(forward);
    if (IsZero(z))
        return {};

    Vec3 x = Normalized(glm::cross(Normalized(upHint), z));
    // Looking straight up takes -z as the top and looking straight down +z, just as pitching from
    // level would.
    if (IsZero(x))
        x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? Axis::Up : Axis::Forward * -z.y, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Lerp(const Quat& from, const Quat& to, float t)
{
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips `to`
    // onto the nearer side.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(const Quat& from, const Quat& to, float t)
{
    return glm::normalize(glm::slerp(glm::normalize(from), glm::normalize(to), t));
}

float AngleBetween(const Quat& a, const Quat& b)
{
    const Quat turn = glm::conjugate(a) * b;
    // The absolute w keeps the result within 0 to 180 degrees, and `atan2` stays precise for tiny
    // turns.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

} // namespace Kelvo
