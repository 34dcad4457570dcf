/*
 * Passes what is asked of a body on to its `BodyProxy`, which exists just while the body is
 * enabled. Calls that push, set velocity or ask for the position go through `Simulated`, which
 * syncs first, so that they meet a body assembled from the latest transforms and colliders. For a
 * kinematic or disabled body, pushes do nothing and the position comes from the transform.
 */
#include "engine/physics/Body.h"

#include "engine/physics/BodyProxy.h"
#include "engine/physics/Limits.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Kelvo {
namespace {

Vec3 ImpulseOf(const Vec3& force, ForceMode mode, float mass)
{
    const bool lasting = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides an impulse by the mass, so multiplying by it here cancels out. An
    // acceleration of 10 on mass 2 over a step of 0.02 gives an impulse of 0.4, hence a speed of
    // 0.2.
    return Workable(force) * (lasting ? Time::PhysicsStep : 1) * (ignoresMass ? mass : 1);
}

} // namespace

Body::Body() = default;
Body::~Body() = default;

void Body::SetKinematic(bool makeKinematic)
{
    // Setting the same value again must not restart the body, for that would lose its velocity.
    if (std::exchange(kinematic, makeKinematic) != makeKinematic && proxy)
        proxy->Restart();
}

Vec3 Body::Position() const
{
    const BodyProxy* simulated = Simulated();
    return simulated ? simulated->CurrentPose().position : GetTransform().Position();
}

Vec3 Body::Velocity() const
{
    return proxy ? FromBullet(proxy->Rigid().getLinearVelocity()) : Vec3();
}

void Body::SetVelocity(const Vec3& newVelocity)
{
    if (BodyProxy* simulated = Simulated())
    {
        simulated->Rigid().setLinearVelocity(ToBullet(Workable(newVelocity)));
        simulated->Wake();
    }
}

void Body::AddForce(const Vec3& force, ForceMode mode)
{
    if (BodyProxy* simulated = Simulated())
        simulated->Push(ImpulseOf(force, mode, mass), simulated->CenterOfMass());
}

void Body::AddForceAt(const Vec3& force, const Vec3& worldPoint, ForceMode mode)
{
    if (BodyProxy* simulated = Simulated())
        simulated->Push(ImpulseOf(force, mode, mass), Workable(worldPoint));
}

BodyProxy* Body::Simulated() const
{
    if (!proxy || kinematic)
        return nullptr;
    Simulation::Current().Sync();
    return proxy.get();
}

void Body::OnContentLoaded()
{
    CheckMass(mass);
    CheckRange("drag", drag, 0, 1000);
    CheckRange("angularDrag", angularDrag, 0, 1000);
}

void Body::OnEnable()
{
    proxy = std::make_unique<BodyProxy>(*this);
}

void Body::OnDisable()
{
    proxy.reset();
}

} // namespace Kelvo
