#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace Kelvo {

class Body;

/// Base of the solid shapes. One without a body follows its transform and is pushed by nothing.
class Collider : public Behaviour
{
public:
    /// The body on its object or on the nearest ancestor that has one; null if there is none.
    Body* AttachedBody() const;

    int ExecutionOrder() const override { return EngineOrder + 1; }
};

struct Collision
{
    Ref<Collider> other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
};

/// A running behaviour that implements this hears of its object's contacts after each physics step.
class ContactListener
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
