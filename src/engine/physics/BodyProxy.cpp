/*
 * Carries a body between its transform and Bullet. Changes mark it as moved and queue it once; the
 * next sync takes over the transform, lets the colliders sync and assembles it. After each step
 * `FinishStep` reads Bullet's result into the smoothed pose, and `Show` writes that to the
 * transform. The mass frame converts between the two poses, so `Place` multiplies by it and
 * `FinishStep` by its inverse.
 */
#include "engine/physics/BodyProxy.h"

#include "engine/physics/JointProxy.h"
#include "engine/physics/Simulation.h"

namespace Kelvo {
namespace {

// A body sleeps once it has stayed this close to one pose for two seconds. Going by speed, as Bullet would, lets a
// single trembling limb keep a whole ragdoll awake.
constexpr float RestingDistance = 0.08f;
constexpr float RestingAngle = 15;

} // namespace

BodyProxy::BodyProxy(Body& running) : simulation(Simulation::Current()), body(running), serial(simulation.NextSerial())
{
    rigid.setUserPointer(this);
    // Otherwise Bullet would overwrite the body's own gravity when it is added to the world.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // With thresholds this large any speed counts as slow, so Bullet's sleep timer runs until
    // `Wake` resets it.
    rigid.setSleepingThresholds(BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    simulation.bodies.push_back(this);
    body.GetTransform().Watch(*this);
    OnMoved();
    body.Owner().ForEachInChildren<Collider>([](const Collider& collider) {
        if (ColliderProxy* proxy = ColliderProxy::Of(collider))
            proxy->Invalidate();
    });
}

BodyProxy::~BodyProxy()
{
    body.GetTransform().Unwatch(*this);
    LeaveWorld();
    for (ColliderProxy* collider : colliders)
        collider->ForgetBody();
    std::erase(simulation.invalidBodies, this);
    std::erase(simulation.bodies, this);
}

BodyProxy* BodyProxy::Above(const Object& object)
{
    return Of(object.GetInParents<Body>());
}

void BodyProxy::OnMoved()
{
    moved = true;
    if (!std::exchange(queued, true))
        simulation.invalidBodies.push_back(this);
}

void BodyProxy::Add(ColliderProxy& collider)
{
    // Comes before the list changes, as Bullet's body may still point at the shapes of its
    // colliders.
    Dismantle();
    colliders.push_back(&collider);
}

void BodyProxy::Remove(ColliderProxy& collider)
{
    Dismantle();
    std::erase(colliders, &collider);
}

void BodyProxy::Dismantle()
{
    LeaveWorld();
    assembled = false;
    OnMoved();
}

void BodyProxy::Restart()
{
    Dismantle();
    restarted = true;
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
}

void BodyProxy::TakeOverTransform()
{
    if (!std::exchange(moved, false))
        return;

    const Transform& transform = body.GetTransform();
    depth = DepthOf(transform);
    // The exchange stands first so that the mark is cleared for kinematic bodies too.
    if (std::exchange(restarted, false) || !IsDynamic())
        pose.Reset(transform);
    else if (!pose.TakeWrites(transform))
        return;

    Place();
    InvalidateColliders();
    for (JointProxy* joint : joints)
        joint->WakeBodies();
}

void BodyProxy::Place()
{
    rigid.setCenterOfMassTransform(ToBullet(pose.Current() * massFrame));
    if (rigid.isInWorld())
        simulation.world.updateSingleAabb(&rigid);
    Wake();
}

void BodyProxy::InvalidateColliders()
{
    std::ranges::for_each(colliders, &ColliderProxy::Invalidate);
}

void BodyProxy::FinishStep()
{
    if (!rigid.isInWorld())
        return;
    if (!rigid.isActive())
    {
        pose.Advance(pose.Current());
        return;
    }

    // Masses and sizes that are each in range can still be too far apart for the solver.
    const Pose next = FromBullet(rigid.getWorldTransform()) * massFrame.Inverse();
    // Starts again at rest from the transform, which still has the last pose that was shown or
    // written.
    if (!next.IsFinite())
        return Restart();

    pose.Advance(next);
    shownStill = false;
    InvalidateColliders();

    const Pose& now = pose.Current();
    const bool adrift = !body.gravity || (parts.empty() && joints.empty());
    // A body creeping 0.03 a step is 0.09 away after three, beyond 0.08, so it wakes and is
    // measured from there. One that trembles within the limit falls asleep.
    if (adrift || !restingPose.IsNear(now.position, RestingDistance) || !restingPose.IsNear(now.rotation, RestingAngle))
        Wake();
}

void BodyProxy::Show(float lag)
{
    if (!IsDynamic() || (shownStill && !moved))
        return;
    pose.Show(body.GetTransform(), lag);
    shownStill = pose.IsStill();
    // Cleared after the write, so that the next sync does not take the pose just shown for a move
    // from outside.
    moved = false;
}

void BodyProxy::Push(const Vec3& impulse, const Vec3& worldPoint)
{
    // Bullet wants the point relative to the centre of mass; a push at the centre itself causes no
    // spin.
    rigid.applyImpulse(ToBullet(impulse), ToBullet(worldPoint - CenterOfMass()));
    Wake();
}

void BodyProxy::Wake()
{
    rigid.activate();
    restingPose = pose.Current();
}

} // namespace Kelvo
