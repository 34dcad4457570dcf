#pragma once

#include "engine/physics/Counted.h"
#include "engine/physics/Solid.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Kelvo {

class Body;
class ColliderProxy;

/// Base of the solid shapes. One without a body follows its transform and is pushed by nothing.
class Collider : public Behaviour
{
public:
    Collider();
    ~Collider() override;

    /// The body on its object or on the nearest ancestor that has one; null if there is none.
    Body* AttachedBody() const;

    /// Its shape at the transform's world scale, around the transform's position and along its axes.
    virtual Solid GetSolid() const = 0;

    /// Appends three world-space corners for each triangle of its surface; a round shape gives a prism around itself.
    /// `cross(b - a, c - a)` points outwards. The collider need not be running.
    void AppendTriangles(std::vector<Vec3>& corners) const;

    int ExecutionOrder() const override { return EngineOrder + 1; }

    /// A trigger stops nothing and reports what overlaps it, provided that one of the two has a body. Casts hit it.
    /// Set these fields and those of the shape before the collider is enabled.
    bool trigger = false;
    float friction = 0.6f;
    float bounce = 0;
    /// Whether the walkable mesh takes it into account.
    bool blocksWalking = true;

private:
    friend class ColliderProxy;

    void OnContentLoaded() final;
    void OnEnable() final;
    void OnDisable() final;
    virtual void CheckShape() const = 0;

    std::unique_ptr<ColliderProxy> proxy;
};
BOOST_DESCRIBE_STRUCT(Collider, (), (trigger, friction, bounce, blocksWalking))

class BoxCollider : public Collider
{
public:
    Solid GetSolid() const override;

    Vec3 center;
    Vec3 size{1};

private:
    void CheckShape() const override;
};
BOOST_DESCRIBE_STRUCT(BoxCollider, (Collider), (center, size))

/// Grows with the largest of its transform's scales.
class SphereCollider : public Collider
{
public:
    Solid GetSolid() const override;

    Vec3 center;
    float radius = 0.5f;

private:
    void CheckShape() const override;
};
BOOST_DESCRIBE_STRUCT(SphereCollider, (Collider), (center, radius))

class CapsuleCollider : public Collider
{
public:
    Solid GetSolid() const override;

    Vec3 center;
    float radius = 0.5f;
    /// From tip to tip. One that is less than twice the radius makes a sphere.
    float height = 2;
    LongAxis axis = LongAxis::Y;

private:
    void CheckShape() const override;
};
BOOST_DESCRIBE_STRUCT(CapsuleCollider, (Collider), (center, radius, height, axis))

/// A slab whose top is the object's plane, too thick for anything to be pushed through it.
class GroundCollider : public Collider
{
public:
    Solid GetSolid() const override;

    /// Along x and z.
    Vec2 size{100};

private:
    void CheckShape() const override;
};
BOOST_DESCRIBE_STRUCT(GroundCollider, (Collider), (size))

struct Collision
{
    Ref<Collider> other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
};

/// A running behaviour that implements this hears, after each physics step, of the contacts of its object's colliders
/// and body. A contact ends with an exit unless one of its colliders has been destroyed.
class ContactListener : public Counted<ContactListener>
{
public:
    virtual ~ContactListener() = default;

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

} // namespace Kelvo
