#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Kelvo {

class ColliderProxy;
class JointProxy;
class Simulation;

/// A running body's presence in the simulation. Any change to what it is made of takes it out of Bullet's world at
/// once, and the next sync puts it back. A kinematic one stays out: it only holds the ends of joints, and its
/// colliders are obstacles.
class BodyProxy final : private TransformWatcher
{
public:
    explicit BodyProxy(Body& running);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Null unless there is such a body and it is running.
    static BodyProxy* Of(const Body* body) { return body ? body->proxy.get() : nullptr; }
    static BodyProxy* Above(const Object& object);

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void Dismantle();
    /// Starts afresh from its transform, at rest.
    void Restart();

    // A sync calls the first, then syncs the colliders, then calls the second.
    void TakeOverTransform();
    void Assemble();

    void FinishStep();
    /// Moves the bodies below it too, so they must be shown afterwards.
    void Show(float lag);

    void Push(const Vec3& impulse, const Vec3& worldPoint);
    void Wake();
    /// Makes it fit to hang on a joint, until it is next assembled.
    void Steady();

    Body& Source() const { return body; }
    btRigidBody& Rigid() { return rigid; }
    bool IsDynamic() const { return !body.kinematic; }
    const Pose& CurrentPose() const { return pose.Current(); }
    Vec3 CenterOfMass() const { return FromBullet(rigid.getCenterOfMassPosition()); }
    /// Where Bullet's idea of the body lies in the space of its transform.
    const Pose& MassFrame() const { return massFrame; }
    /// The collider that one of Bullet's contacts means.
    ColliderProxy& Part(int childIndex) const;
    /// Ancestors sort first.
    std::pair<int, std::uint64_t> Rank() const { return {depth, serial}; }

    /// The joints that are holding it now.
    std::vector<JointProxy*> joints;

private:
    void OnMoved() override;

    void InvalidateColliders();
    void LeaveWorld();
    void BuildShape();
    void EnterWorld();
    void Place();

    Simulation& simulation;
    Body& body;
    const std::uint64_t serial;
    int depth = 0;

    std::vector<ColliderProxy*> colliders;
    /// The colliders that are solid, as of the last assembly.
    std::vector<ColliderProxy*> parts;
    /// Gives a body without parts something to turn like.
    btSphereShape standIn{0.5f};
    std::unique_ptr<btCompoundShape> compound;
    btRigidBody rigid{0, nullptr, &standIn};
    Pose massFrame;

    SmoothedPose pose;
    /// Where it was when it last moved noticeably.
    Pose restingPose;
    bool queued = false;
    bool moved = false;
    bool restarted = true;
    bool assembled = false;
    bool shownStill = false;
};

} // namespace Kelvo
