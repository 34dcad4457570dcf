/*
 * Builds flat-shaded triangles and packs their normals, glow and colours into bytes.
 * `AddTransformed` sends each moved triangle through `AddFace`, so a normal is worked out from the
 * final positions instead of being transformed itself.
 */
#include "engine/render/Triangles.h"

namespace Kelvo {
namespace {

constexpr float FullSigned = 127;
constexpr float FullUnsigned = 255;

/// Unlike `glm::clamp` this also gets rid of NaN, which no integer can hold.
std::uint8_t ToByte(float value)
{
    // NaN fails `value > 0` and becomes 0. Adding a half before the cut rounds to the nearest:
    // 63.5 gives 64, while 300 stops at 255.
    return static_cast<std::uint8_t>(value > 0 ? std::min(value + 0.5f, FullUnsigned) : 0);
}

glm::vec<4, std::uint8_t> ToBytes(const Vec4& values)
{
    return {ToByte(values.x), ToByte(values.y), ToByte(values.z), ToByte(values.w)};
}

} // namespace

Vertex::Vertex(const Vec3& point, const Color& tint) : position(point), color(ToBytes(ToVector(tint) * FullUnsigned)) {}

void AddFace(Triangles& triangles, Triangle face, float glow)
{
    const Vec3 across = glm::cross(face[1].position - face[0].position, face[2].position - face[0].position);
    const float length = glm::length(across);
    // The length is twice the area. Zero, subnormal, infinite and NaN lengths are all refused, as
    // dividing by them gives no dependable normal.
    if (!std::isnormal(length))
        return;

    for (Vertex& corner : face)
    {
        corner.normal = glm::round(across / length * FullSigned);
        corner.glow = static_cast<std::int8_t>(ToByte(Clamp01(glow) * FullSigned));
    }
    triangles.push_back(face);
}

void AddTransformed(Triangles& triangles, std::span<const Triangle> source, const Mat4& matrix, const Color& tint)
{
    const bool mirrored = IsMirroring(matrix);
    for (Triangle face : source)
    {
        for (Vertex& corner : face)
        {
            corner.position = matrix * Vec4(corner.position, 1);
            corner.color = ToBytes(Vec4(corner.color) * ToVector(tint));
        }
        // Mirroring reverses the winding, so two corners change places before `AddFace` derives
        // the normal from their order.
        if (mirrored)
            std::swap(face[1], face[2]);
        AddFace(triangles, face, face[0].glow / FullSigned);
    }
}

Bounds BoundsOf(std::span<const Triangle> triangles)
{
    Vec3 lowest = triangles.empty() ? Vec3() : triangles[0][0].position;
    Vec3 highest = lowest;
    for (const Triangle& face : triangles)
        for (const Vertex& corner : face)
        {
            lowest = glm::min(lowest, corner.position);
            highest = glm::max(highest, corner.position);
        }
    // The centre and half the extent: corners from 2 to 6 along an axis give 4 and 2.
    return {(lowest + highest) / 2.0f, (highest - lowest) / 2.0f};
}

Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales first, then rotates, then moves.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Kelvo
