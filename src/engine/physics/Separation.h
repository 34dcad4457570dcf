#pragma once

#include "engine/physics/ColliderProxy.h"

namespace Kelvo {

struct Separation
{
    /// Negative for an overlap.
    float distance = 0;
    /// On the collider, and pointing away from it.
    Vec3 point;
    Vec3 normal;
};

Separation SeparationOf(const btConvexShape& shape, const btTransform& pose, const ColliderProxy& collider);

} // namespace Kelvo
