#pragma once

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsSettings.h"

#include <btBulletDynamicsCommon.h>

namespace Kelvo {

class JointProxy;

/// Bullet's world and the proxies in it, which enter themselves into the lists here.
class Simulation : public EnginePart<Simulation>
{
public:
    explicit Simulation(const PhysicsSettings& settings);

    /// Takes over every change since the last call.
    void Sync();
    void Step();
    void Show(float lag);

    Vec3 Gravity() const { return gravity; }
    LayerMask CollisionMask(int layer) const { return Zorva::At(collisionMasks, layer); }

    /// Calls `visit(ColliderProxy&)` for those on `layers` that may reach into `volume`, in no particular order.
    template <class Visit>
    void ForEachNear(const btDbvtVolume& volume, LayerMask layers, const Visit& visit) const;

private:
    friend class BodyProxy;
    friend class ColliderProxy;
    friend class JointProxy;

    struct PairFilter : btOverlapFilterCallback
    {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    std::uint64_t NextSerial() { return ++serials; }

    // Bullet leaves sleeping bodies hanging when what they lie on moves or goes. These wake them.
    void MoveObstacle(btCollisionObject& obstacle);
    void Remove(btCollisionObject& object);
    void WakeAround(btCollisionObject& object);

    void LogCollisions();
    void LogOverlaps(const ColliderProxy& trigger);

    Vec3 gravity;
    std::array<LayerMask, Layers::Limit> collisionMasks;
    std::uint64_t serials = 0;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter pairFilter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDbvt queryTree;

    std::vector<BodyProxy*> bodies;
    std::vector<JointProxy*> joints;
    std::vector<ColliderProxy*> triggers;
    std::vector<BodyProxy*> invalidBodies;
    std::vector<ColliderProxy*> invalidColliders;
    bool jointsMayConnect = false;
    Contacts contacts;
};

template <class Visit>
void Simulation::ForEachNear(const btDbvtVolume& volume, LayerMask layers, const Visit& visit) const
{
    struct Visitor : btDbvt::ICollide
    {
        Visitor(LayerMask wanted, const Visit& call) : layers(wanted), visit(call) {}

        void Process(const btDbvtNode* leaf) override
        {
            if (auto& collider = *static_cast<ColliderProxy*>(leaf->data); collider.Layer() & layers)
                visit(collider);
        }

        LayerMask layers;
        const Visit& visit;
    } visitor(layers, visit);
    queryTree.collideTV(queryTree.m_root, volume, visitor);
}

} // namespace Kelvo
