/*
 * Owns the two simulations, built from the same settings, and passes each step and each frame on
 * to both, the three-dimensional one first.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/content/Registry.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Simulation.h"
#include "engine/physics2d/Simulation2D.h"
#include "engine/scene/Time.h"

namespace Kelvo {

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : simulation(std::make_unique<Simulation>(settings)), simulation2D(std::make_unique<Simulation2D>(settings))
{
}

// Defined here, where both simulations are complete types, because unique_ptr needs that to delete
// them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::RegisterClasses(Registry& registry)
{
    registry.Classes<Body, BoxCollider, SphereCollider, CapsuleCollider, GroundCollider, SwingJoint, HingeJoint>();
    registry.Classes<Body2D, BoxCollider2D, CircleCollider2D>();
}

void PhysicsWorld::Step()
{
    simulation->Step();
    simulation2D->Step();
}

void PhysicsWorld::ShowBodies()
{
    simulation->Show(Time::PhysicsLag());
    simulation2D->Show(Time::PhysicsLag());
}

} // namespace Kelvo
