#pragma once

#include "engine/math/Math.h"

#include <array>
#include <optional>

namespace Kelvo {

struct Rect
{
    Vec2 min;
    Vec2 size;

    bool operator==(const Rect&) const = default;

    Vec2 Max() const { return min + size; }
    bool Contains(Vec2 point) const;
};

/// A box along the axes.
struct Bounds
{
    Vec3 center;
    Vec3 halfSize;
};

struct Ray
{
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane
{
    static Plane Through(const Vec3& point, const Vec3& normal) { return {normal, -glm::dot(normal, point)}; }

    /// Positive on the side that the normal points to.
    float DistanceTo(const Vec3& point) const { return glm::dot(normal, point) + offset; }

    /// How far along `ray` it meets the plane, if it does.
    std::optional<float> Intersect(const Ray& ray) const;

    Vec3 normal;
    float offset = 0;
};

/// Six planes that face inwards.
using Frustum = std::array<Plane, 6>;

Frustum FrustumOf(const Mat4& viewProjection);

/// False when the whole box lies behind one of the planes.
bool Overlaps(const Frustum& frustum, const Bounds& box);

} // namespace Kelvo
