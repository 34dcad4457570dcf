#pragma once

#include "engine/EnginePart.h"
#include "engine/navigation/Crowd.h"

namespace Kelvo {

class NavAgent;
class NavBarrier;
class Registry;
class WalkableMesh;

/// Walks the agents, in the order in which they were enabled.
class Navigation : public EnginePart<Navigation>
{
public:
    void Update(float seconds);

    void Add(NavAgent& agent) { agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents, &agent); }
    void Add(const NavBarrier& barrier) { barriers.push_back(&barrier); }
    void Remove(const NavBarrier& barrier) { std::erase(barriers, &barrier); }

    /// What the barriers leave of an agent's step.
    Vec3 HoldAtBarriers(const Pedestrian& agent, Vec3 step) const;

    /// Null while no `WalkableArea` has started.
    const WalkableMesh* Mesh() const { return mesh; }
    void SetMesh(WalkableMesh* newMesh);

private:
    std::vector<NavAgent*> agents;
    std::vector<const NavBarrier*> barriers;
    std::vector<Pedestrian> plans;
    Crowd crowd;
    WalkableMesh* mesh = nullptr;
};

void RegisterNavigation(Registry& registry);

} // namespace Kelvo
