#pragma once

#include <memory>

namespace Kelvo {

class Registry;
class Simulation;

/// The engine's hold on physics. Everyone else goes through bodies, colliders and Physics.h.
class PhysicsWorld
{
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static void RegisterClasses(Registry& registry);

    /// Simulates one fixed step, then tells the contact listeners.
    void Step();
    /// Once a frame, after its steps: writes the transforms of moving bodies.
    void ShowBodies();

private:
    std::unique_ptr<Simulation> simulation;
};

} // namespace Kelvo
