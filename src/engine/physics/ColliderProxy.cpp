/*
 * Keeps one collider's shape and pose up to date in the query tree and, where it applies, in its
 * body or in Bullet's world. A move only marks the collider through Invalidate. Sync does the work
 * later, in an order that matters: body, solid, pose, leaf, obstacle, each building on those
 * before it.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/physics/BodyProxy.h"
#include "engine/physics/Simulation.h"

namespace Kelvo {
namespace {

/// How far a collider can move before the query tree has to change.
constexpr float TreeSlack = 0.3f;

std::unique_ptr<btConvexShape> MakeShape(const Solid& solid)
{
    if (!solid.round)
        return std::make_unique<btBoxShape>(ToBullet(solid.halfSize));

    // Bullet measures a capsule between the centres of its caps. A height of 2 with a radius of
    // 0.5 gives 2 * (1 - 0.5) = 1. With next to nothing between the centres, a sphere does.
    const float straight = 2 * (solid.halfSize[solid.AxisIndex()] - solid.Radius());
    if (straight < SmallestSize)
        return std::make_unique<btSphereShape>(solid.Radius());
    if (solid.axis == LongAxis::X)
        return std::make_unique<btCapsuleShapeX>(solid.Radius(), straight);
    if (solid.axis == LongAxis::Z)
        return std::make_unique<btCapsuleShapeZ>(solid.Radius(), straight);
    return std::make_unique<btCapsuleShape>(solid.Radius(), straight);
}

/// Goes by local poses, so that the result stays exactly the same while the two move together.
Pose PoseUnder(const Transform& ancestor, const Transform& transform)
{
    // `ancestor` must be the transform itself or lie above it, since the climb ends nowhere else.
    if (&transform == &ancestor)
        return {};
    const Transform& parent = *transform.Parent();
    return PoseUnder(ancestor, parent) *
           Pose{Workable(transform.LocalPosition() * parent.Scale()), transform.LocalRotation()};
}

} // namespace

ColliderProxy::ColliderProxy(Collider& running)
    : simulation(Simulation::Current()),
      collider(running),
      serial(simulation.NextSerial()),
      trigger(running.trigger),
      collidesWith(simulation.CollisionMask(running.Owner().Layer())),
      layer(LayerMask{1} << running.Owner().Layer())
{
    placed.setUserPointer(this);
    placed.setFriction(collider.friction);
    placed.setRestitution(collider.bounce);
    // Bullet skips a pair in which neither side is active, so a body asleep on this obstacle costs
    // no contact work.
    placed.setActivationState(ISLAND_SLEEPING);
    if (trigger)
        simulation.triggers.push_back(this);
    collider.GetTransform().Watch(*this);
    Invalidate();
}

ColliderProxy::~ColliderProxy()
{
    // The transform, the world, the query tree and the simulation's lists refer to this by
    // address, so it has to leave them before its members go.
    collider.GetTransform().Unwatch(*this);
    SetBody(nullptr);
    SetObstacle(false);
    if (leaf)
        simulation.queryTree.remove(leaf);
    if (invalid)
        std::erase(simulation.invalidColliders, this);
    std::erase(simulation.triggers, this);
}

void ColliderProxy::Invalidate()
{
    // The flag keeps duplicates out of the list: ten moves between two syncs make one entry.
    if (!std::exchange(invalid, true))
        simulation.invalidColliders.push_back(this);
}

void ColliderProxy::Sync()
{
    invalid = false;
    // Looking for the body is most of the work. One on the same object stays the nearest, and a crowd that is only
    // there to be swept has no use for any.
    if (collidesWith && !SharesObjectWithBody())
        SetBody(BodyProxy::Above(collider.Owner()));
    SetSolid(collider.GetSolid());

    const bool carried = body && body->IsDynamic();
    placed.setWorldTransform(ToBullet(carried ? FollowBody() : Pose::Of(collider.GetTransform()) * Pose{solid.center}));
    UpdateLeaf();
    // Comes after the pose, from which Bullet works out the bounds of an object that it adds.
    SetObstacle(collidesWith && !trigger && !carried);
    if (placed.getBroadphaseHandle())
        simulation.MoveObstacle(placed);
}

void ColliderProxy::ForgetBody()
{
    // Not through SetBody, which would call back into the body that is going away.
    body = nullptr;
    Invalidate();
}

Contacts::Side ColliderProxy::AsSide() const
{
    // A body on the same object is left out, or that object's listeners would be told of each
    // contact twice.
    return {serial, collider, body && !SharesObjectWithBody() ? &body->Source() : nullptr};
}

btDbvtVolume ColliderProxy::Volume() const
{
    btVector3 lowest;
    btVector3 highest;
    shape->getAabb(placed.getWorldTransform(), lowest, highest);
    return btDbvtVolume::FromMM(lowest, highest);
}

bool ColliderProxy::SharesObjectWithBody() const
{
    return body && &body->Source().Owner() == &collider.Owner();
}

void ColliderProxy::SetBody(BodyProxy* newBody)
{
    if (newBody == body)
        return;
    if (body)
        body->Remove(*this);
    body = newBody;
    if (body)
        body->Add(*this);
}

void ColliderProxy::SetSolid(const Solid& newSolid)
{
    if (shape && newSolid == solid)
        return;

    // Bullet's cached contacts point at the old shape.
    SetObstacle(false);
    // Must come before the new shape is stored, since that frees the old one.
    if (body)
        body->Dismantle();
    solid = newSolid;
    shape = MakeShape(solid);
    placed.setCollisionShape(shape.get());
}

Pose ColliderProxy::FollowBody()
{
    const Pose pose = PoseUnder(body->Source().GetTransform(), collider.GetTransform()) * Pose{solid.center};
    // Only a changed offset takes the body apart. While the two move as one, the offset stays
    // equal and the body is left alone.
    if (std::exchange(poseInBody, pose) != pose && !trigger)
        body->Dismantle();
    return body->CurrentPose() * pose;
}

void ColliderProxy::UpdateLeaf()
{
    // Not const, because the update may widen it in place. A leaf that still encloses the new
    // volume stays as it is; otherwise it gets the new volume with TreeSlack added on each side.
    btDbvtVolume volume = Volume();
    if (leaf)
        simulation.queryTree.update(leaf, volume, TreeSlack);
    else
        leaf = simulation.queryTree.insert(volume, this);
}

void ColliderProxy::SetObstacle(bool beObstacle)
{
    // Bullet sets this handle while an object is in the world, so no flag of our own is needed.
    if (beObstacle == (placed.getBroadphaseHandle() != nullptr))
        return;
    if (beObstacle)
        simulation.world.addCollisionObject(&placed, static_cast<int>(layer), static_cast<int>(collidesWith));
    else
        simulation.Remove(placed);
}

} // namespace Kelvo
