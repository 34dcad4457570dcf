#pragma once

#include "engine/physics/Body.h"

namespace Kelvo {

class JointProxy;

/// Ties the body on its object to another; the two do not collide with each other. Angles count from the pose in
/// which the two are authored, whatever pose they are in when they are activated.
class Joint : public Behaviour
{
public:
    Joint();
    ~Joint() override;

    int ExecutionOrder() const override { return EngineOrder + 2; }

    Ref<Body> connected;
    /// The pivot and its axis, in the space of this object.
    Vec3 anchor;
    Vec3 axis = Axis::Right;

private:
    friend class JointProxy;

    void OnContentLoaded() final;
    void OnEnable() final;
    void OnDisable() final;
    virtual void CheckLimits() const = 0;

    /// The pivot, and this object's rotation at rest, in the space of the connected body. Loading fills them in;
    /// they are described so that clones get them.
    Vec3 connectedAnchor;
    Quat restRotation;
    std::unique_ptr<JointProxy> proxy;

    BOOST_DESCRIBE_CLASS(Joint, (), (connected, anchor, axis), (), (connectedAnchor, restRotation))
};

/// A shoulder, hip or neck. Its axis runs along the limb, which swings within a cone and twists about itself.
class SwingJoint : public Joint
{
public:
    SwingJoint() { axis = Axis::Up; }

    /// To either side.
    float swing = 45;
    float twist = 20;

private:
    void CheckLimits() const override;
};
BOOST_DESCRIBE_STRUCT(SwingJoint, (Joint), (swing, twist))

/// An elbow or a knee. A positive angle turns this body about the axis the way that `AngleAxis` does.
class HingeJoint : public Joint
{
public:
    float minAngle = -90;
    float maxAngle = 90;

private:
    void CheckLimits() const override;
};
BOOST_DESCRIBE_STRUCT(HingeJoint, (Joint), (minAngle, maxAngle))

} // namespace Kelvo
