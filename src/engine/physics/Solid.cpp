/*
 * Builds boxes and capsules of workable size and turns them into triangles. Both are kept as a
 * center and half sizes, so AppendTriangles can stretch one unit prism, square or octagonal, to
 * fit either.
 */
#include "engine/physics/Solid.h"

#include "engine/physics/Limits.h"

#include <span>

namespace Kelvo {
namespace {

// Outlines that run counter-clockwise around the unit circle and touch it.
constexpr float Chamfer = 0.41421356f;
const Vec2 Square[]{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
const Vec2 Octagon[]{{1, Chamfer},   {Chamfer, 1},   {-Chamfer, 1}, {-1, Chamfer},
                     {-1, -Chamfer}, {-Chamfer, -1}, {Chamfer, -1}, {1, -Chamfer}};

} // namespace

Solid Solid::Box(const Vec3& center, const Vec3& size)
{
    return {Workable(center), Vec3(WorkableSize(size.x), WorkableSize(size.y), WorkableSize(size.z)) / 2.0f};
}

Solid Solid::Capsule(const Vec3& center, float radius, float height, LongAxis axis)
{
    Solid capsule{Workable(center), Vec3(WorkableSize(radius)), true, axis};
    // Never shorter than it is wide: if WorkableSize leaves both values alone, radius 0.5 and
    // height 0.6 give a half length of 0.5 instead of 0.3, which is a sphere.
    capsule.halfSize[capsule.AxisIndex()] = std::max(capsule.Radius(), WorkableSize(height) / 2);
    return capsule;
}

void Solid::AppendTriangles(const Vec3& position, const Quat& rotation, std::vector<Vec3>& corners) const
{
    const auto corner = [&](Vec2 across, float along) {
        Vec3 unit;
        // The axes are filled in cyclic order, which keeps the winding the same whichever one is
        // long.
        unit[AxisIndex()] = along;
        unit[(AxisIndex() + 1) % 3] = across.x;
        unit[(AxisIndex() + 2) % 3] = across.y;
        return position + rotation * (center + unit * halfSize);
    };

    const std::span<const Vec2> outline = round ? std::span<const Vec2>(Octagon) : Square;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        corners.insert(corners.end(), {corner(a, -1), corner(b, -1), corner(b, 1)});
        corners.insert(corners.end(), {corner(a, -1), corner(b, 1), corner(a, 1)});
        // The caps are fans around outline[0]. The first and last edges touch that corner and
        // would give empty triangles. A box gets 8 + 4 = 12 triangles, a capsule 16 + 12 = 28.
        if (i == 0 || i + 1 == outline.size())
            continue;
        corners.insert(corners.end(), {corner(outline[0], 1), corner(a, 1), corner(b, 1)});
        corners.insert(corners.end(), {corner(outline[0], -1), corner(b, -1), corner(a, -1)});
    }
}

} // namespace Kelvo
