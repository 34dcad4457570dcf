#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <optional>

namespace Kelvo {

class Route;
class WalkableMesh;

/// Walks its object over the walkable mesh: round obstacles, apart from other agents, facing its way. Writing the
/// transform warps it. A point off the mesh stands for the nearest one on it. Without a mesh nothing is in its way.
class NavAgent : public Behaviour
{
public:
    NavAgent();
    ~NavAgent() override;

    /// As it was given, from the moment it was given. A new one may come every frame.
    Vec3 Destination() const;
    /// An `ArgumentError` for a point that is not finite.
    void SetDestination(const Vec3& point);

    /// What it walks at, which is never above its top speed. Being shoved by others does not count.
    Vec3 Velocity() const { return velocity; }

    int ExecutionOrder() const override { return EngineOrder; }

    /// The top speed, which may be 0.
    float speed = 3.5f;
    float acceleration = 8;
    float stoppingDistance = 0;
    /// Brakes and stands, and keeps its destination.
    bool stopped = false;

    /// Its size among other agents. The distance to walls is the `WalkableArea`'s clearance.
    float radius = 0.5f;
    float height = 2;
    /// In degrees a second.
    float turnSpeed = 360;
    /// Otherwise it keeps its speed up to the destination and stops dead there.
    bool brakes = true;
    /// Otherwise it passes through other agents, and they through it.
    bool solid = true;

private:
    friend class Navigation;

    void OnContentLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    Pedestrian Plan(WalkableMesh* mesh, float seconds);
    float WishedSpeed(float remaining, float seconds) const;
    void Walk(WalkableMesh* mesh, const Pedestrian& plan, const Evasion& evasion, float seconds);
    void Accelerate(const Vec3& wish, float seconds);
    void Face(const Vec3& way, float seconds);
    void MoveTo(const Vec3& position);

    std::optional<Vec3> destination;
    Vec3 velocity;
    std::unique_ptr<Route> route;
    /// Where it last put its transform. Nothing while it has no place on the mesh.
    std::optional<Vec3> place;
};
BOOST_DESCRIBE_STRUCT(NavAgent, (),
                      (speed, acceleration, stoppingDistance, stopped, radius, height, turnSpeed, brakes, solid))

} // namespace Kelvo
