#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace Kelvo {

/// Walks its object over the walkable mesh: round obstacles, apart from other agents, facing its way.
class NavAgent : public Behaviour
{
public:
    /// As it was given, from the moment it was given. A new one may come every frame.
    Vec3 Destination() const;
    void SetDestination(const Vec3& point);

    Vec3 Velocity() const;

    int ExecutionOrder() const override { return EngineOrder; }

    /// The top speed, which may be 0.
    float speed = 3.5f;
    float acceleration = 8;
    float stoppingDistance = 0;
    /// Brakes and stands, and keeps its destination.
    bool stopped = false;
};

} // namespace Kelvo
