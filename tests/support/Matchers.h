#pragma once

#include "engine/math/Math.h"

#include <gmock/gmock.h>

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out)
{
    for (length_t axis = 0; axis < N; ++axis)
        *out << (axis == 0 ? "(" : ", ") << vector[axis];
    *out << ")";
}

} // namespace glm

namespace Testing {

MATCHER_P2(IsWithin, tolerance, expected, "")
{
    return glm::distance(arg, expected) <= tolerance;
}

/// The same point, give or take rounding.
template <class Vector = Kelvo::Vec3>
auto IsAt(const Vector& expected)
{
    return IsWithin(1e-3f, expected);
}

} // namespace Testing
