#include "engine/physics/BodyProxy.h"
#include "engine/physics/JointProxy.h"
#include "engine/physics/Simulation.h"

// The part of `BodyProxy` that makes one of Bullet's bodies out of its colliders, and takes it apart again.

namespace Kelvo {
namespace {

// Limbs turn so easily that joints would make them whip about and roll for ever.
constexpr float JointedInertiaFactor = 3;
constexpr float JointedAngularDrag = 4;

/// The share of a part's thickness that is swept ahead of a fast body. The rest is left for proper contacts.
constexpr float SweptShare = 0.8f;

float DampingOf(float drag)
{
    return 1 - std::exp(-drag);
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
