#pragma once

#include <memory>

namespace Kelvo {

class Registry;
class Simulation;
class Simulation2D;
struct PhysicsSettings;

/// The engine's hold on physics in three dimensions and in two. Everyone else goes through bodies, colliders and
/// Physics.h.
class PhysicsWorld
{
public:
    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld();

    static void RegisterClasses(Registry& registry);

    /// Simulates one fixed step, then tells the contact listeners.
    void Step();
    /// Once a frame, after its steps: writes the transforms of moving bodies.
    void ShowBodies();

private:
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<Simulation2D> simulation2D;
};

} // namespace Kelvo
