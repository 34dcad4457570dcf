/*
 * Runs Bullet's world in fixed steps and keeps it in line with the game's objects. Changed bodies
 * and colliders wait in lists until Sync takes them over. Step syncs, simulates, gathers
 * collisions from Bullet's manifolds and trigger overlaps from its own queries, and delivers them
 * at the end. Show then has the bodies write their transforms. Sleeping bodies are woken by hand
 * when an obstacle near them moves or an object is removed.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/BodyProxy.h"
#include "engine/physics/JointProxy.h"
#include "engine/physics/Separation.h"
#include "engine/scene/Time.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace Kelvo {
namespace {

constexpr int SolverIterations = 16;
/// Resting bodies hover by up to this much.
constexpr float TouchingDistance = 0.02f;
/// Enough for a field of ragdolls, so that no list grows in the middle of a fight.
constexpr std::size_t UsualCount = 1024;

const btCollisionObject& ObjectOf(const btBroadphaseProxy& handle)
{
    return *static_cast<const btCollisionObject*>(handle.m_clientObject);
}

// The user pointer carries no type, so the kind of object decides how to read it: a ColliderProxy
// for a static one, otherwise a BodyProxy, whose part is picked by the contact's child index.
const ColliderProxy& ColliderOf(const btCollisionObject& object, int childIndex)
{
    if (object.isStaticObject())
        return *static_cast<const ColliderProxy*>(object.getUserPointer());
    return static_cast<const BodyProxy*>(object.getUserPointer())->Part(childIndex);
}

} // namespace

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    // One direction is enough as long as the masks are symmetric, which is how CollisionMasks
    // builds them.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
           !(ObjectOf(*a).isStaticObject() && ObjectOf(*b).isStaticObject());
}

Simulation::Simulation(const PhysicsSettings& settings)
    : gravity(settings.gravity), collisionMasks(settings.CollisionMasks())
{
    invalidBodies.reserve(UsualCount);
    invalidColliders.reserve(UsualCount);
    contacts.Reserve(UsualCount);

    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Bullet then refreshes the boxes of active objects only, so a static one that moves needs
    // MoveObstacle.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = SolverIterations;
    // With friction along one direction only, corpses creep over the ground and never sleep.
    world.getSolverInfo().m_solverMode |=
        SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;

    // Bullet multiplies both, so that nothing would bounce on ground that does not bounce itself.
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::sqrt(a->getFriction() * b->getFriction());
    };
}

void Simulation::Sync()
{
    // Bodies take their transforms before the colliders sync and are assembled after it. Their
    // list is cleared last, so a body that joined it during the collider pass would still be
    // assembled.
    std::ranges::for_each(invalidBodies, &BodyProxy::TakeOverTransform);
    std::ranges::for_each(invalidColliders, &ColliderProxy::Sync);
    invalidColliders.clear();
    std::ranges::for_each(invalidBodies, &BodyProxy::Assemble);
    invalidBodies.clear();
    // The flag drops before the joints connect, so a request raised meanwhile would last until the
    // next Sync.
    if (std::exchange(jointsMayConnect, false))
        std::ranges::for_each(joints, &JointProxy::Connect);
}

void Simulation::Step()
{
    Sync();
    // Without the 0, Bullet keeps a clock of its own and drifts away from the aim preview.
    world.stepSimulation(Time::PhysicsStep, 0);
    LogCollisions();
    std::ranges::for_each(bodies, &BodyProxy::FinishStep);

    // Overlaps are measured outside Bullet's step, so changes made since the first Sync must be
    // taken over before that. Without triggers they can wait for the next call.
    if (!triggers.empty())
        Sync();
    for (const ColliderProxy* trigger : triggers)
        LogOverlaps(*trigger);
    contacts.Deliver();
}

void Simulation::Show(float lag)
{
    // Whatever the game has written must be taken over before it is overwritten.
    std::ranges::for_each(invalidBodies, &BodyProxy::TakeOverTransform);
    if (!std::ranges::is_sorted(bodies, {}, &BodyProxy::Rank))
        std::ranges::sort(bodies, {}, &BodyProxy::Rank);
    for (BodyProxy* body : bodies)
        body->Show(lag);
}

void Simulation::MoveObstacle(btCollisionObject& obstacle)
{
    // The first call wakes what lies around the old box, which the broadphase still holds, and the
    // second what the new box reaches.
    WakeAround(obstacle);
    world.updateSingleAabb(&obstacle);
    WakeAround(obstacle);
}

void Simulation::Remove(btCollisionObject& object)
{
    // Comes first, because removal destroys the broadphase handle that WakeAround reads.
    WakeAround(object);
    world.removeCollisionObject(&object);
}

void Simulation::WakeAround(btCollisionObject& object)
{
    struct Waker : btBroadphaseAabbCallback
    {
        bool process(const btBroadphaseProxy* near) override
        {
            if (near->m_collisionFilterGroup & layers)
                ObjectOf(*near).activate();
            return true;
        }

        int layers = 0;
    } waker;
    const btBroadphaseProxy& handle = *object.getBroadphaseHandle();
    waker.layers = handle.m_collisionFilterMask;
    broadphase.aabbTest(handle.m_aabbMin, handle.m_aabbMax, waker);
}

void Simulation::LogCollisions()
{
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
    {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j)
        {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > TouchingDistance)
                continue;
            contacts.AddCollision(ColliderOf(*manifold.getBody0(), point.m_index0).AsSide(),
                                  ColliderOf(*manifold.getBody1(), point.m_index1).AsSide(),
                                  FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
            // One touching point stands for the whole manifold, so a box resting on four corners
            // is not logged four times.
            break;
        }
    }
}

void Simulation::LogOverlaps(const ColliderProxy& trigger)
{
    ForEachNear(trigger.Volume(), trigger.CollidesWith(), [&](const ColliderProxy& other) {
        // ForEachNear goes by bounding boxes, so the exact distance decides here. Mere touching,
        // at distance 0, counts as an overlap.
        if (other.GetBody() != trigger.GetBody() &&
            SeparationOf(trigger.Shape(), trigger.Placed().getWorldTransform(), other).distance <= 0)
            contacts.AddOverlap(trigger.AsSide(), other.AsSide());
    });
}

} // namespace Kelvo
