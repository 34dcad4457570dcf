#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Kelvo {

class BodyProxy;

enum class ForceMode
{
    /// For the length of one physics step, against the body's mass.
    Force,
    /// For the length of one physics step, whatever the mass.
    Acceleration,
    /// At once, against the mass.
    Impulse,
    /// At once, whatever the mass.
    VelocityChange,
};

/// A rigid body, made of the colliders on its object and below it; it may have none. Writing its transform moves it
/// at once and keeps its velocity. Without drag it follows velocity += gravity * step, position += velocity * step
/// exactly, which the aim preview relies on. It takes its layer, friction and bounce from its first solid collider.
class Body final : public Behaviour
{
public:
    Body();
    ~Body() override;

    /// A kinematic body follows its transform, is at rest, and ignores pushes and velocities that it is given. One
    /// that is not running behaves the same.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool makeKinematic);

    /// Where the simulation has it. The transform of a moving body trails this by up to a step, to look smooth.
    Vec3 Position() const;

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& newVelocity);
    float Drag() const { return drag; }

    void AddForce(const Vec3& force, ForceMode mode);
    void AddForceAt(const Vec3& force, const Vec3& worldPoint, ForceMode mode);

    int ExecutionOrder() const override { return EngineOrder; }

private:
    friend class BodyProxy;

    void OnContentLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Null unless it is being simulated. Brings the simulation up to date first.
    BodyProxy* Simulated() const;

    float mass = 1;
    bool kinematic = false;
    bool gravity = true;
    /// In a second, speed and spin fall by a factor of e to the power of these.
    float drag = 0;
    float angularDrag = 0.05f;
    std::unique_ptr<BodyProxy> proxy;

    BOOST_DESCRIBE_CLASS(Body, (), (), (), (mass, kinematic, gravity, drag, angularDrag))
};

} // namespace Kelvo
