#include "engine/physics/BodyProxy.h"

#include "engine/physics/JointProxy.h"
#include "engine/physics/Simulation.h"

namespace Kelvo {
namespace {

// A body sleeps once it has stayed this close to one pose for two seconds. Going by speed, as Bullet would, lets a
// single trembling limb keep a whole ragdoll awake.
constexpr float RestingDistance = 0.03f;
constexpr float RestingAngle = 6;

// Limbs turn so easily that joints would make them whip about and roll for ever.
constexpr float JointedInertiaFactor = 2;
constexpr float JointedAngularDrag = 2;

/// The share of a part's thickness that is swept ahead of a fast body. The rest is left for proper contacts.
constexpr float SweptShare = 0.8f;

float DampingOf(float drag)
{
    return 1 - std::exp(-drag);
}

int DepthOf(const Transform& transform)
{
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

Vec3 CenterOf(const std::vector<ColliderProxy*>& parts)
{
    Vec3 sum;
    float total = 0;
    for (const ColliderProxy* part : parts)
    {
        const Vec3& half = part->GetSolid().halfSize;
        const float bulk = half.x * half.y * half.z;
        sum += part->PoseInBody().position * bulk;
        total += bulk;
    }
    return sum / total;
}

} // namespace

BodyProxy::BodyProxy(Body& running) : simulation(Simulation::Current()), body(running), serial(simulation.NextSerial())
{
    rigid.setUserPointer(this);
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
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
    if (std::exchange(restarted, false) || !IsDynamic())
        pose.Reset(transform);
    else if (!pose.TakeWrites(transform))
        return;

    Place();
    InvalidateColliders();
    for (JointProxy* joint : joints)
        joint->WakeBodies();
}

void BodyProxy::Assemble()
{
    queued = false;
    if (std::exchange(assembled, true))
        return;

    BuildShape();
    btVector3 inertia(0, 0, 0);
    if (IsDynamic())
        rigid.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
    rigid.setMassProps(IsDynamic() ? body.mass : 0, inertia);
    Place();
    if (IsDynamic())
        EnterWorld();
    simulation.jointsMayConnect = true;
}

void BodyProxy::BuildShape()
{
    if (IsDynamic())
        std::ranges::remove_copy_if(colliders, std::back_inserter(parts), &ColliderProxy::IsTrigger);
    if (parts.size() <= 1)
    {
        massFrame = parts.empty() ? Pose{} : parts.front()->PoseInBody();
        rigid.setCollisionShape(parts.empty() ? &standIn : &parts.front()->Shape());
        return;
    }

    massFrame = {CenterOf(parts)};
    compound = std::make_unique<btCompoundShape>(false);
    for (const ColliderProxy* part : parts)
        compound->addChildShape(ToBullet(massFrame.Inverse() * part->PoseInBody()), &part->Shape());
    rigid.setCollisionShape(compound.get());
}

void BodyProxy::EnterWorld()
{
    rigid.setGravity(ToBullet(body.gravity ? simulation.Gravity() : Vec3()));
    rigid.setDamping(DampingOf(body.drag), DampingOf(body.angularDrag));
    if (parts.empty())
    {
        rigid.setCcdMotionThreshold(0);
        simulation.world.addRigidBody(&rigid, 0, 0);
        return;
    }

    const ColliderProxy& first = *parts.front();
    rigid.setFriction(first.Placed().getFriction());
    rigid.setRestitution(first.Placed().getRestitution());
    rigid.setCcdMotionThreshold(first.GetSolid().SmallestHalfSize());
    rigid.setCcdSweptSphereRadius(first.GetSolid().SmallestHalfSize() * SweptShare);
    simulation.world.addRigidBody(&rigid, static_cast<int>(first.Layer()), static_cast<int>(first.CollidesWith()));
}

void BodyProxy::LeaveWorld()
{
    while (!joints.empty())
        joints.back()->Disconnect();
    if (rigid.isInWorld())
        simulation.Remove(rigid);

    // A joint still shows the solver a body that is out of the world, and it would trust these.
    rigid.setIslandTag(-1);
    rigid.setCompanionId(-1);
    rigid.setCollisionShape(&standIn);
    compound.reset();
    parts.clear();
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

    pose.Advance(FromBullet(rigid.getWorldTransform()) * massFrame.Inverse());
    shownStill = false;
    InvalidateColliders();

    const Pose& now = pose.Current();
    const bool adrift = parts.empty() && joints.empty();
    if (adrift || !restingPose.IsNear(now.position, RestingDistance) || !restingPose.IsNear(now.rotation, RestingAngle))
        Wake();
}

void BodyProxy::Show(float lag)
{
    if (!IsDynamic() || (shownStill && !moved))
        return;
    pose.Show(body.GetTransform(), lag);
    shownStill = pose.IsStill();
    moved = false;
}

void BodyProxy::Push(const Vec3& impulse, const Vec3& worldPoint)
{
    rigid.applyImpulse(ToBullet(impulse), ToBullet(worldPoint - CenterOfMass()));
    Wake();
}

void BodyProxy::Wake()
{
    rigid.activate();
    restingPose = pose.Current();
}

void BodyProxy::Steady()
{
    if (!IsDynamic())
        return;
    btVector3 inertia;
    rigid.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
    rigid.setMassProps(body.mass, btVector3(1, 1, 1) * inertia[inertia.maxAxis()] * JointedInertiaFactor);
    rigid.updateInertiaTensor();
    rigid.setDamping(DampingOf(body.drag), DampingOf(std::max(body.angularDrag, JointedAngularDrag)));
}

ColliderProxy& BodyProxy::Part(int childIndex) const
{
    return *Zorva::At(parts, compound ? std::max(childIndex, 0) : 0);
}

} // namespace Kelvo
