#pragma once

#include "engine/EnginePart.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/WalkableMesh.h"

#include <memory>

namespace Kelvo {

class NavAgent;
class NavBarrier;
class Registry;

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

    /// The last mesh again if it was baked from the same triangles and shape, as when a level starts again, for
    /// baking takes tens of milliseconds. Nothing changes a mesh once it is baked, so one level gets what another
    /// left. Kept for the run, so it holds one mesh beyond its level.
    std::shared_ptr<WalkableMesh> Bake(std::vector<Vec3> corners, const WalkableMesh::Shape& shape);

private:
    struct Baked
    {
        std::vector<Vec3> corners;
        WalkableMesh::Shape shape;
        std::shared_ptr<WalkableMesh> mesh;
    };

    std::vector<NavAgent*> agents;
    std::vector<const NavBarrier*> barriers;
    std::vector<Pedestrian> plans;
    Crowd crowd;
    WalkableMesh* mesh = nullptr;
    Baked lastBaked;
};

void RegisterNavigation(Registry& registry);

} // namespace Kelvo
