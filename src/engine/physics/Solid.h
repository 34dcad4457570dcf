#pragma once

#include "base/Describe.h"
#include "engine/math/Math.h"

#include <vector>

namespace Kelvo {

enum class LongAxis
{
    X,
    Y,
    Z
};
BOOST_DESCRIBE_ENUM(LongAxis, X, Y, Z)

/// A box or a capsule, in world units. A sphere is a capsule that is as long as it is wide.
struct Solid
{
    /// Both keep sizes within what the simulation can work with, whatever scale went into them.
    static Solid Box(const Vec3& center, const Vec3& size);
    static Solid Capsule(const Vec3& center, float radius, float height, LongAxis axis);

    bool operator==(const Solid&) const = default;

    int AxisIndex() const { return static_cast<int>(axis); }
    float Radius() const { return halfSize[(AxisIndex() + 1) % 3]; }
    float SmallestHalfSize() const { return std::min({halfSize.x, halfSize.y, halfSize.z}); }

    /// Three corners a triangle. A capsule gives an eight-sided prism around itself.
    void AppendTriangles(const Vec3& position, const Quat& rotation, std::vector<Vec3>& corners) const;

    Vec3 center;
    /// Of the box around it.
    Vec3 halfSize;
    bool round = false;
    LongAxis axis = LongAxis::Y;
};

} // namespace Kelvo
