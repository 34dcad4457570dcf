/*
 * Evaluates a Catmull-Rom curve, where the whole part of t picks the segment.
 */
#include "engine/navigation/Spline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Kelvo {

Vec3 Spline::PointAt(float t) const
{
    const int last = static_cast<int>(knots.size()) - 1;
    const auto knot = [&](int index) { return Zorva::At(knots, std::max(0, std::min(index, last))); };

    t = Clamp(t, 0, static_cast<float>(last));
    const int before = static_cast<int>(t);
    // With four knots, t = 2.25 blends knots 1, 2, 3 and 3 at 0.25, the end knot standing in.
    return glm::catmullRom(knot(before - 1), knot(before), knot(before + 1), knot(before + 2),
                           t - static_cast<float>(before));
}

} // namespace Kelvo
