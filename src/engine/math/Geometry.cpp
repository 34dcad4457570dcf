/*
 * Tests points, rays and boxes against rectangles and planes. A view-projection matrix yields the
 * six planes of a frustum, which the box test then checks in turn.
 */
#include "engine/math/Geometry.h"

namespace Kelvo {

bool Rect::Contains(Vec2 point) const
{
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, Max()));
}

std::optional<float> Plane::Intersect(const Ray& ray) const
{
    // Zero for a ray that runs along the plane, which then counts as a miss, even within the
    // plane.
    const float approach = glm::dot(normal, ray.direction);
    if (std::abs(approach) < Negligible)
        return std::nullopt;

    const float distance = -DistanceTo(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Frustum FrustumOf(const Mat4& viewProjection)
{
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int side = 0; side < 6; ++side)
    {
        // A visible point has -w <= x <= w, so row 3 plus row 0 gives the left plane and row 3
        // minus row 0 the right one.
        const Vec4 plane = rows[3] + (side % 2 == 0 ? rows[side / 2] : -rows[side / 2]);
        const float length = std::max(glm::length(Vec3(plane)), Negligible);
        frustum[side] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Overlaps(const Frustum& frustum, const Bounds& box)
{
    return std::ranges::all_of(frustum, [&](const Plane& plane) {
        return plane.DistanceTo(box.center) >= -glm::dot(glm::abs(plane.normal), box.halfSize);
    });
}

} // namespace Kelvo
