#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <array>

namespace Zorva::Core {

/// Shapes for an editor's scene view. The running game shows none of them.
struct ZorDebug
{
    using Vec3 = Kelvo::Vec3;
    using Color = Kelvo::Color;

    static void DrawCircleOnPlane(Vec3 center, Vec3 planeNormal, float radius, Color color, float duration, int nSteps);
    static void DrawCircleOnXY(Vec3 center, float radius, Color color, float duration, int nSteps);
    static void DrawCircleOnXZ(Vec3 center, float radius, Color color, float duration, int nSteps);
    static void DrawCircleOnYZ(Vec3 center, float radius, Color color, float duration, int nSteps);
    static void DrawSphere(Vec3 center, float radius, Color color, float duration, int nSteps);

    static inline std::array<Vec3, 100> Vec3Buffer;
    /// The top face of a unit cube, corner by corner, then the bottom face in the same order.
    static const std::array<Vec3, 8> CubeLocalPoints;
};

} // namespace Zorva::Core
