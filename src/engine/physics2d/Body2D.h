#pragma once

#include "engine/physics/Pose.h"
#include "engine/scene/Behaviour.h"

class b2Body;

namespace Kelvo {

/// A rigid body in the plane of x and y, made of the 2D colliders on its own object and turning about the object's
/// position. Writing its transform moves it and keeps its velocity.
class Body2D : public Behaviour
{
public:
    int ExecutionOrder() const override { return EngineOrder; }

    /// Set these before the body is enabled.
    float mass = 1;
    bool gravity = true;

private:
    friend class Simulation2D;

    void OnContentLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    b2Body* rigid = nullptr;
    SmoothedPose pose;
};
BOOST_DESCRIBE_STRUCT(Body2D, (), (mass, gravity))

} // namespace Kelvo
