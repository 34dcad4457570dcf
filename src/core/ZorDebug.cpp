/*
 * Holds the corners of a unit cube and reduces a sphere to three circles, one for each coordinate
 * plane. Every shape ends in `DrawCircleOnPlane`, whose body is empty, so these calls have no
 * effect.
 */
#include "core/ZorDebug.h"

namespace Zorva::Core {

// Corner i + 4 lies directly below corner i, so the upright edges are 0-4, 1-5, 2-6 and 3-7.
// Neighbours within a face of four share an edge, and the fourth joins the first again. Code that
// pairs corners by index depends on this order.
const std::array<Kelvo::Vec3, 8> ZorDebug::CubeLocalPoints{{{0.5f, 0.5f, 0.5f},
                                                            {-0.5f, 0.5f, 0.5f},
                                                            {-0.5f, 0.5f, -0.5f},
                                                            {0.5f, 0.5f, -0.5f},
                                                            {0.5f, -0.5f, 0.5f},
                                                            {-0.5f, -0.5f, 0.5f},
                                                            {-0.5f, -0.5f, -0.5f},
                                                            {0.5f, -0.5f, -0.5f}}};

void ZorDebug::DrawCircleOnPlane(Vec3, Vec3, float, Color, float, int) {}

// The plane is passed as its normal, the axis that the name leaves out.
void ZorDebug::DrawCircleOnXY(Vec3 center, float radius, Color color, float duration, int nSteps)
{
    DrawCircleOnPlane(center, Kelvo::Axis::Forward, radius, color, duration, nSteps);
}

void ZorDebug::DrawCircleOnXZ(Vec3 center, float radius, Color color, float duration, int nSteps)
{
    DrawCircleOnPlane(center, Kelvo::Axis::Up, radius, color, duration, nSteps);
}

void ZorDebug::DrawCircleOnYZ(Vec3 center, float radius, Color color, float duration, int nSteps)
{
    DrawCircleOnPlane(center, Kelvo::Axis::Right, radius, color, duration, nSteps);
}

void ZorDebug::DrawSphere(Vec3 center, float radius, Color color, float duration, int nSteps)
{
    DrawCircleOnXY(center, radius, color, duration, nSteps);
    DrawCircleOnXZ(center, radius, color, duration, nSteps);
    DrawCircleOnYZ(center, radius, color, duration, nSteps);
}

} // namespace Zorva::Core
