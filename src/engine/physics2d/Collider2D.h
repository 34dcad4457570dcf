#pragma once

#include "engine/physics/Counted.h"
#include "engine/physics/Solid.h"
#include "engine/scene/Behaviour.h"

namespace Kelvo {

/// Base of the shapes in the plane of x and y. Without a `Body2D` on its object it follows its transform and is
/// pushed by nothing. Two of them meet only if at least one has a body.
class Collider2D : public Behaviour
{
public:
    /// Its shape at the transform's world scale. The depth means nothing.
    virtual Solid GetSolid() const = 0;

    int ExecutionOrder() const override { return EngineOrder + 1; }

    /// Set these before the collider is enabled.
    bool trigger = false;
    float friction = 0.6f;
    float bounce = 0;
    Vec2 center;

private:
    void OnContentLoaded() final;
    void OnEnable() final;
    void OnDisable() final;
    virtual void CheckShape() const = 0;
};
BOOST_DESCRIBE_STRUCT(Collider2D, (), (trigger, friction, bounce, center))

class BoxCollider2D : public Collider2D
{
public:
    Solid GetSolid() const override;

    Vec2 size{1};

private:
    void CheckShape() const override;
};
BOOST_DESCRIBE_STRUCT(BoxCollider2D, (Collider2D), (size))

class CircleCollider2D : public Collider2D
{
public:
    Solid GetSolid() const override;

    float radius = 0.5f;

private:
    void CheckShape() const override;
};
BOOST_DESCRIBE_STRUCT(CircleCollider2D, (Collider2D), (radius))

struct Collision2D
{
    Ref<Collider2D> other;
    Vec2 point;
    /// Points away from `other`.
    Vec2 normal;
};

/// What `ContactListener` is in three dimensions.
class ContactListener2D : public Counted<ContactListener2D>
{
public:
    virtual ~ContactListener2D() = default;

    virtual void OnCollisionEnter(const Collision2D&) {}
    virtual void OnCollisionStay(const Collision2D&) {}
    virtual void OnCollisionExit(const Collision2D&) {}
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
};

} // namespace Kelvo
