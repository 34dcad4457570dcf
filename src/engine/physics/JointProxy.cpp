/*
 * Turns a joint into a Bullet constraint between two rigid bodies and takes it away again.
 * Construction only registers the joint; Connect builds the constraint once both bodies can be
 * had, and may be tried again until then. The other body always goes first and the joint's own
 * second, in the frames as in the constraints.
 */
#include "engine/physics/JointProxy.h"

#include "engine/physics/BodyProxy.h"
#include "engine/physics/Simulation.h"

namespace Kelvo {
namespace {

/// Bullet's "softness" only narrows a limit to this share of its angle.
constexpr float LimitOnset = 1;
/// The share of an excess angle that is undone in a step. Animated poses lie beyond the limits, and must not kick.
constexpr float LimitRecovery = 0.1f;

/// Bullet's hinge turns about z.
std::unique_ptr<btTypedConstraint> MakeHinge(const HingeJoint& joint, btRigidBody& other, btRigidBody& own,
                                             const Pose& inOther, const Pose& inOwn)
{
    // The last argument makes Bullet reverse the sign of its angle. With `own` turned by 30
    // degrees about z, Bullet's formula alone yields -30; reversed, that is the 30 that the limits
    // are meant for.
    auto hinge = std::make_unique<btHingeConstraint>(other, own, ToBullet(inOther), ToBullet(inOwn), true);
    hinge->setLimit(glm::radians(joint.minAngle), glm::radians(joint.maxAngle), LimitOnset, LimitRecovery);
    return hinge;
}

/// Bullet's cone opens along x.
std::unique_ptr<btTypedConstraint> MakeCone(const SwingJoint& joint, btRigidBody& other, btRigidBody& own,
                                            const Pose& inOther, const Pose& inOwn)
{
    // Turning by -90 degrees about y takes x to z. Applied on the right, it lays the cone's x
    // along the z of each frame, which is the joint's axis.
    const Pose xToZ{{}, AngleAxis(-90, Axis::Up)};
    auto cone = std::make_unique<btConeTwistConstraint>(other, own, ToBullet(inOther * xToZ), ToBullet(inOwn * xToZ));
    // The same swing both ways makes the cone round.
    cone->setLimit(glm::radians(joint.swing), glm::radians(joint.swing), glm::radians(joint.twist), LimitOnset,
                   LimitRecovery);
    return cone;
}

Pose InMassFrame(const BodyProxy& body, const Vec3& anchor, const Quat& rotation)
{
    // Bullet places a constraint's frames relative to a body's centre of mass, not to the object's
    // origin. The anchor is in unscaled object space, so the scale comes first.
    return body.MassFrame().Inverse() * Pose{Workable(anchor * body.Source().GetTransform().Scale()), rotation};
}

} // namespace

JointProxy::JointProxy(const Joint& running) : simulation(Simulation::Current()), joint(running)
{
    simulation.joints.push_back(this);
    simulation.jointsMayConnect = true;
}

JointProxy::~JointProxy()
{
    Disconnect();
    std::erase(simulation.joints, this);
}

void JointProxy::Connect()
{
    if (constraint)
        return;
    own = BodyProxy::Of(joint.Owner().Get<Body>());
    other = BodyProxy::Of(joint.connected.Get());
    // With no dynamic body among the two, a constraint would have nothing to move.
    if (!own || !other || own == other || !(own->IsDynamic() || other->IsDynamic()))
        return;

    constraint = MakeConstraint();
    // The second argument stops the linked bodies from colliding with each other.
    simulation.world.addConstraint(constraint.get(), true);
    for (BodyProxy* body : {own, other})
    {
        body->joints.push_back(this);
        body->Steady();
    }
    WakeBodies();
}

void JointProxy::Disconnect()
{
    if (!constraint)
        return;
    // The world holds a plain pointer to the constraint, so it has to let go before the constraint
    // is freed.
    simulation.world.removeConstraint(constraint.get());
    constraint.reset();
    std::erase(own->joints, this);
    std::erase(other->joints, this);
    // A sleeping body would otherwise stay hanging where the joint had held it.
    WakeBodies();
}

void JointProxy::WakeBodies()
{
    own->Wake();
    other->Wake();
}

std::unique_ptr<btTypedConstraint> JointProxy::MakeConstraint() const
{
    const Quat alongAxis = LookRotation(joint.axis);
    const Pose inOwn = InMassFrame(*own, joint.anchor, alongAxis);
    // At rest both frames have the same world rotation, because the other body's rotation cancels
    // out of `restRotation`. The limits therefore count from zero there.
    const Pose inOther = InMassFrame(*other, joint.connectedAnchor, joint.restRotation * alongAxis);
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint))
        return MakeHinge(*hinge, other->Rigid(), own->Rigid(), inOther, inOwn);
    // Any further kind of joint needs a branch of its own, as this cast throws std::bad_cast for
    // it.
    return MakeCone(dynamic_cast<const SwingJoint&>(joint), other->Rigid(), own->Rigid(), inOther, inOwn);
}

} // namespace Kelvo
