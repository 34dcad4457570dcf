#include "engine/physics/PhysicsWorld.h"

#include "engine/content/Registry.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Time.h"

namespace Kelvo {

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>(LoadSettings<PhysicsSettings>("Physics"))) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::RegisterClasses(Registry& registry)
{
    registry.Classes<Body, BoxCollider, SphereCollider, CapsuleCollider, GroundCollider, SwingJoint, HingeJoint>();
}

void PhysicsWorld::Step()
{
    simulation->Step();
}

void PhysicsWorld::ShowBodies()
{
    simulation->Show(Time::PhysicsLag());
}

} // namespace Kelvo
