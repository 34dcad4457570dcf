#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Kelvo {

/// A smooth curve through authored knots, in its object's space.
class Spline : public Behaviour
{
public:
    /// Knot i lies at t = i. Beyond either end it is that end. An `IndexError` without knots.
    Vec3 PointAt(float t) const;

    std::vector<Vec3> knots;
};
BOOST_DESCRIBE_STRUCT(Spline, (), (knots))

} // namespace Kelvo
