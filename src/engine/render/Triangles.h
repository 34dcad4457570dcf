#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Kelvo {

/// Laid out as the shaders read it.
struct Vertex
{
    Vertex() = default;
    Vertex(const Vec3& point, const Color& tint);

    bool operator==(const Vertex&) const = default;

    Vec3 position;
    glm::vec<3, std::int8_t> normal;
    /// At 127 the light makes no difference.
    std::int8_t glow = 0;
    glm::vec<4, std::uint8_t> color;
};

/// Seen from the front its corners run clockwise. No two triangles share a vertex, which is what keeps faces flat.
using Triangle = std::array<Vertex, 3>;
using Triangles = std::vector<Triangle>;

/// Gives the corners the normal of their face. A triangle without an area is left out.
void AddFace(Triangles& triangles, Triangle face, float glow = 0);

/// Adds `source` moved by `matrix`, which may mirror it, with its colours multiplied by `tint`.
void AddTransformed(Triangles& triangles, std::span<const Triangle> source, const Mat4& matrix, const Color& tint);

Bounds BoundsOf(std::span<const Triangle> triangles);

Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline bool IsMirroring(const Mat4& matrix)
{
    return glm::determinant(glm::mat3(matrix)) < 0;
}

inline Vec4 ToVector(const Color& color)
{
    return {color.r, color.g, color.b, color.a};
}

/// Brighter or darker by a share, and just as opaque.
inline Color Brightened(const Color& color, float share)
{
    return color * Color{1 + share, 1 + share, 1 + share, 1};
}

} // namespace Kelvo
