/*
 * Measures the gap or overlap between a convex shape at a given pose and a collider, using
 * Bullet's GJK and, for deep overlaps, EPA. The shape goes in as A and the collider as B, which is
 * why the point and normal that Bullet reports on B belong to the collider.
 */
#include "engine/physics/Separation.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Kelvo {

Separation SeparationOf(const btConvexShape& shape, const btTransform& pose, const ColliderProxy& collider)
{
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose;
    input.m_transformB = collider.Placed().getWorldTransform();

    btPointCollector closest;
    btGjkPairDetector(&shape, &collider.Shape(), &simplex, &penetration).getClosestPoints(input, closest, nullptr);
    // Bullet gives up only on shapes that overlap with no best way out.
    if (!closest.m_hasResult)
        return {0, FromBullet(pose.getOrigin()), Axis::Up};
    return {closest.m_distance, FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld)};
}

} // namespace Kelvo
