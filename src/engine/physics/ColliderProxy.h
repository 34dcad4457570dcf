#pragma once

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactLog.h"
#include "engine/scene/Layers.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

namespace Kelvo {

class BodyProxy;
class Simulation;

using Contacts = ContactLog<Collider, Collision, ContactListener>;

/// A running collider's presence in the simulation. Casts and triggers find every one in the query tree. Bodies meet
/// it as a part of its dynamic body or else as a fixed obstacle, and not at all if its layer collides with nothing.
class ColliderProxy final : private TransformWatcher
{
public:
    explicit ColliderProxy(Collider& running);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null unless the collider is running.
    static ColliderProxy* Of(const Collider& collider) { return collider.proxy.get(); }

    /// Asks for a `Sync` before the next step or cast.
    void Invalidate();
    void Sync();
    /// For a body that is going away.
    void ForgetBody();

    Collider& Source() const { return collider; }
    BodyProxy* GetBody() const { return body; }
    Contacts::Side AsSide() const;
    std::uint64_t Serial() const { return serial; }
    bool IsTrigger() const { return trigger; }
    LayerMask Layer() const { return layer; }
    LayerMask CollidesWith() const { return collidesWith; }

    // These hold from the first `Sync`. Poses are those of the shape's centre.
    const Solid& GetSolid() const { return solid; }
    btConvexShape& Shape() const { return *shape; }
    const Pose& PoseInBody() const { return poseInBody; }
    const btCollisionObject& Placed() const { return placed; }
    btDbvtVolume Volume() const;

private:
    void OnMoved() override { Invalidate(); }

    bool SharesObjectWithBody() const;
    void SetBody(BodyProxy* newBody);
    void SetSolid(const Solid& newSolid);
    Pose FollowBody();
    void UpdateLeaf();
    void SetObstacle(bool beObstacle);

    Simulation& simulation;
    Collider& collider;
    const std::uint64_t serial;
    const bool trigger;
    const LayerMask collidesWith;
    const LayerMask layer;

    BodyProxy* body = nullptr;
    Solid solid;
    std::unique_ptr<btConvexShape> shape;
    Pose poseInBody;
    btCollisionObject placed;
    btDbvtNode* leaf = nullptr;
    bool invalid = false;
};

} // namespace Kelvo
