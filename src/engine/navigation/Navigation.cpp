/*
 * Moves the crowd once per update in two passes: agents first plan, and the solid ones enter the
 * crowd, then each walks with the evasion worked out for it. It also holds the barriers and the
 * current mesh, and remembers the last bake. The mesh pointer does not own, so it must be set to
 * null before its mesh goes.
 */
#include "engine/navigation/Navigation.h"

#include "engine/content/Registry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBarrier.h"
#include "engine/navigation/Spline.h"
#include "engine/navigation/WalkableArea.h"

namespace Kelvo {

void Navigation::Update(float seconds)
{
    if (seconds <= 0)
        return;

    // Everybody plans before anybody moves, so all see the same crowd.
    plans.clear();
    crowd.Clear();
    for (NavAgent* agent : agents)
    {
        plans.push_back(agent->Plan(mesh, seconds));
        if (agent->solid)
            crowd.Add(plans.back());
    }
    crowd.Arrange();

    for (std::size_t i = 0, number = 0; i < agents.size(); ++i)
    {
        // The crowd knows solid agents alone, numbered as they were added. If the second of three
        // is not solid, the third has i = 2 but number 1.
        const Evasion evasion = agents[i]->solid ? crowd.Evade(number++, seconds) : Evasion{plans[i].wish, {}};
        agents[i]->Walk(mesh, plans[i], evasion, seconds);
    }
}

Vec3 Navigation::HoldAtBarriers(const Pedestrian& agent, Vec3 step) const
{
    for (const NavBarrier* barrier : barriers)
        step = barrier->Hold(agent.position, step, agent.radius);
    return step;
}

void Navigation::SetMesh(WalkableMesh* newMesh)
{
    mesh = newMesh;
    for (NavAgent* agent : agents)
        agent->place.reset();
}

std::shared_ptr<WalkableMesh> Navigation::Bake(std::vector<Vec3> corners, const WalkableMesh::Shape& shape)
{
    if (lastBaked.mesh && lastBaked.corners == corners && lastBaked.shape == shape)
        return lastBaked.mesh;
    // A mesh that cannot be baked throws, and leaves the last one known.
    auto baked = std::make_shared<WalkableMesh>(corners, shape);
    lastBaked = {std::move(corners), shape, baked};
    return baked;
}

void RegisterNavigation(Registry& registry)
{
    registry.Classes<NavAgent, NavBarrier, Spline, WalkableArea>();
}

} // namespace Kelvo
