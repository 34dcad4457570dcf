#pragma once

#include "engine/math/Math.h"

#include <string_view>

// What single-precision simulation copes with, in three dimensions and in two.

namespace Kelvo {

inline constexpr float SmallestSize = 0.001f;
inline constexpr float LargestSize = 10000;

/// The nearest size that can be simulated. Transforms may be mirrored or scaled to nothing at any time.
inline float WorkableSize(float size)
{
    return std::abs(size) > SmallestSize ? std::min(std::abs(size), LargestSize) : SmallestSize;
}

/// The same for a position or a velocity, which comes out finite whatever went in.
inline Vec3 Workable(const Vec3& vector)
{
    constexpr float largest = 1e9f;
    const auto limit = [&](float value) { return value > -largest ? std::min(value, largest) : -largest; };
    return {limit(vector.x), limit(vector.y), limit(vector.z)};
}

// Each throws a `ContentError` that names the field.
void CheckRange(std::string_view field, float value, float lowest, float highest);
void CheckSize(std::string_view field, float size);
void CheckOffset(std::string_view field, const Vec3& offset);
void CheckMass(float mass);
void CheckSurface(float friction, float bounce);

} // namespace Kelvo
