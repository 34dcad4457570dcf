/*
 * Answers casts by sweeping a ball through the scene. A ray is a very thin ball, and a search for
 * the nearest hit is a search for all hits with room for one, so each cast ends up in
 * CastSphereAll. That brings the simulation up to date, picks candidates from the query tree by
 * their bounds, sweeps each one exactly and keeps the nearest in the caller's buffer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Separation.h"
#include "engine/physics/Simulation.h"

namespace Kelvo::Physics {
namespace {

constexpr float RayRadius = 1e-4f;

std::optional<CastHit> Sweep(const ColliderProxy& collider, const Ray& ray, float radius, float length)
{
    const btSphereShape ball(radius);
    const btTransform from = ToBullet(Pose{ray.origin});
    const btTransform to = ToBullet(Pose{ray.At(length)});
    // A ball that touches the collider from the start is a hit at distance 0, with the point and
    // normal taken from the separation.
    if (const Separation start = SeparationOf(ball, from, collider); start.distance <= 0)
        return CastHit{collider.Source(), start.point, start.normal, 0};

    const btCollisionObject& target = collider.Placed();
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    // Tests this one object without going through the world, so it also finds triggers, which are
    // never added there.
    btCollisionWorld::objectQuerySingle(&ball, from, to, const_cast<btCollisionObject*>(&target), &collider.Shape(),
                                        target.getWorldTransform(), hit, 0);
    if (!hit.hasHit())
        return std::nullopt;
    // The fraction is a share of the way: 0.25 of a length of 8 is a distance of 2.
    return CastHit{collider.Source(), FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld),
                   hit.m_closestHitFraction * length};
}

bool IsNearer(const CastHit& a, const CastHit& b)
{
    if (a.distance != b.distance)
        return a.distance < b.distance;
    // Equal distances go by serial, so that the order in which the tree yields colliders does not
    // show. The proxies exist, since only running colliders are in the tree.
    return ColliderProxy::Of(*a.collider)->Serial() < ColliderProxy::Of(*b.collider)->Serial();
}

/// Keeps the first `count` of `buffer` sorted. When it is full, the farthest hit drops out.
void Insert(const CastHit& hit, std::span<CastHit> buffer, std::size_t& count)
{
    if (count < buffer.size())
        ++count;
    else if (!IsNearer(hit, buffer.back()))
        return;

    // The last place is free by now, or its hit may be overwritten. With hits at 1 and 3 in a
    // buffer of two, one at 2 stops behind the 1 and replaces the 3.
    std::size_t place = count - 1;
    for (; place > 0 && IsNearer(hit, buffer[place - 1]); --place)
        buffer[place] = buffer[place - 1];
    buffer[place] = hit;
}

btDbvtVolume VolumeAround(const Ray& ray, float radius, float length)
{
    // The box encloses the ball at both ends and so all the way between. It may take in colliders
    // that the ball misses, which Sweep then drops.
    const Vec3 end = ray.At(length);
    return btDbvtVolume::FromMM(ToBullet(glm::min(ray.origin, end) - radius),
                                ToBullet(glm::max(ray.origin, end) + radius));
}

} // namespace

Vec3 Gravity()
{
    return Simulation::Current().Gravity();
}

std::optional<CastHit> CastRay(const Ray& ray, float length, LayerMask layers)
{
    // Bullet's own ray test is off by up to a hand's width on a box as wide as the ground.
    return CastSphere(ray, RayRadius, length, layers);
}

std::optional<CastHit> CastSphere(const Ray& ray, float radius, float length, LayerMask layers)
{
    CastHit nearest;
    return CastSphereAll(ray, radius, length, layers, {&nearest, 1}).empty() ? std::nullopt : std::optional(nearest);
}

std::span<CastHit> CastSphereAll(const Ray& ray, float radius, float length, LayerMask layers,
                                 std::span<CastHit> buffer)
{
    // Written this way round, the test of the length turns away NaN as well as zero and negative
    // values.
    if (IsZero(ray.direction) || !(length > 0) || buffer.empty())
        return {};
    // A radius of 0 becomes that of a ray, and an infinite length becomes LargestSize.
    radius = Clamp(radius, RayRadius, LargestSize);
    length = std::min(length, LargestSize);

    Simulation& simulation = Simulation::Current();
    // Without this, the tree would still show colliders where they were before the latest moves.
    simulation.Sync();
    std::size_t count = 0;
    simulation.ForEachNear(VolumeAround(ray, radius, length), layers, [&](const ColliderProxy& collider) {
        if (const std::optional<CastHit> hit = Sweep(collider, ray, radius, length))
            Insert(*hit, buffer, count);
    });
    // The result is the front of the caller's buffer, nearest first, and lasts only as long as
    // that buffer does.
    return buffer.first(count);
}

void SyncTransforms()
{
    Simulation::Current().Sync();
}

} // namespace Kelvo::Physics
