#pragma once

#include "engine/EnginePart.h"
#include "engine/navigation/Crowd.h"

namespace Kelvo {

class NavAgent;
class Registry;
class WalkableMesh;

/// Walks the agents, in the order in which they were enabled.
class Navigation : public EnginePart<Navigation>
{
public:
    void Update(float seconds);

    void Add(NavAgent& agent) { agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents, &agent); }

    /// Null while no `WalkableArea` has started.
    const WalkableMesh* Mesh() const { return mesh; }
    void SetMesh(WalkableMesh* newMesh);

private:
    std::vector<NavAgent*> agents;
    std::vector<Pedestrian> plans;
    Crowd crowd;
    WalkableMesh* mesh = nullptr;
};

void RegisterNavigation(Registry& registry);

} // namespace Kelvo
