#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Nothing here yields NaN from finite input,
// which cannot be said of GLM's own `normalize`, `slerp` and `quatLookAt`.

namespace Kelvo {

// Vectors start at zero and rotations at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

/// A vector no longer than this has no direction.
inline constexpr float Negligible = 1e-5f;

/// Where the bounds cross, the lower one is tested first.
constexpr float Clamp(float value, float lower, float upper)
{
    return value < lower ? lower : (value > upper ? upper : value);
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// `t` is clamped to [0, 1], as in every blend here that does not say otherwise.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Steps towards `target` without passing it.
float MoveTowards(float current, float target, float maxStep);

/// Wraps `value` into [0, length]; 0 when there is no length.
float Repeat(float value, float length);

template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector)
{
    const float length = glm::length(vector);
    return length > Negligible ? vector / length : glm::vec<N, float>(0);
}

inline bool IsZero(const Vec3& vector)
{
    return glm::dot(vector, vector) < Negligible * Negligible;
}

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);

/// Each angle lies in [0, 360).
Vec3 ToEuler(const Quat& rotation);

/// A zero axis gives the identity.
Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns +z to `forward`. A zero direction gives the identity, and a parallel hint is replaced by another.
Quat LookRotation(const Vec3& forward, const Vec3& upHint = Axis::Up);

/// Normalized linear blend, the short way round.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float t);

/// The smallest turn from one rotation to the other.
float AngleBetween(const Quat& a, const Quat& b);

} // namespace Kelvo
