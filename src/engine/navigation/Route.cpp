/*
 * Keeps an agent on the mesh and finds the next corner of its way. `Place` must come first, since
 * the other calls start from the corridor it sets. `Towards` tries a straight line, then bends the
 * way it has, and searches only if both fail; `Move` then carries the corridor along with the
 * agent.
 */
#include "engine/navigation/Route.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <utility>

namespace Kelvo {
namespace {

constexpr int LongestWay = 256;
constexpr float FurthestBend = 2;
constexpr float BendTolerance = 0.25f;
constexpr float ShortcutReach = 20;

} // namespace

Route::Route()
{
    if (!corridor.init(LongestWay))
        throw std::bad_alloc();
}

Vec3 Route::Place(WalkableMesh& mesh, const Vec3& position)
{
    const MeshPoint nearest = mesh.Nearest(position);
    corridor.reset(nearest.polygon, &nearest.position.x);
    asked.reset();
    searchedFor.reset();
    height = position.y;
    return Settle();
}

Vec3 Route::Move(WalkableMesh& mesh, const Vec3& step)
{
    const Vec3 target = Here().position + step;
    corridor.movePosition(&target.x, mesh.Query(), mesh.Filter());
    return Settle();
}

Stretch Route::Towards(WalkableMesh& mesh, const Vec3& destination)
{
    if (const MeshPoint here = Here(); mesh.IsClear(here, destination))
    {
        corridor.reset(here.polygon, &here.position.x);
        // Forgetting the search makes the next blocked call search afresh, as the corridor now
        // holds just the polygon underfoot.
        searchedFor.reset();
        return {destination, destination};
    }

    if (std::exchange(asked, destination) != destination)
        goal = mesh.Nearest(destination);
    if (!TryBend(mesh))
        Search(mesh);
    return {NextCorner(mesh), goal.position};
}

MeshPoint Route::Here() const
{
    return {corridor.getFirstPoly(), glm::make_vec3(corridor.getPos())};
}

Vec3 Route::Settle()
{
    // The mesh knows the ground's height only roughly, so a height that may be the true one is kept.
    const Vec3 here = Here().position;
    // With the mesh at 1.1, a height of 1.0 stays, as it is less than one cell of 0.125 below; 0.9
    // would become 1.1.
    if (height > here.y + Negligible || height <= here.y - WalkableMesh::CellHeight)
        height = here.y;
    return {here.x, height, here.z};
}

bool Route::TryBend(WalkableMesh& mesh)
{
    // Measured from the last search, not the last frame, so a slow drift adds up: at 0.5 a frame,
    // the fifth frame searches again.
    if (!searchedFor || glm::distance(*searchedFor, goal.position) > FurthestBend)
        return false;
    corridor.moveTargetPosition(&goal.position.x, mesh.Query(), mesh.Filter());
    return glm::distance(glm::make_vec3(corridor.getTarget()), goal.position) < BendTolerance;
}

void Route::Search(WalkableMesh& mesh)
{
    const MeshPoint here = Here();
    std::array<dtPolyRef, LongestWay - 1> way{here.polygon};
    int length = 0;
    mesh.Query()->findPath(here.polygon, goal.polygon, &here.position.x, &goal.position.x, mesh.Filter(), way.data(),
                           &length, static_cast<int>(way.size()));
    // If nothing is found, the length of 1 keeps the polygon underfoot, which `way` was filled
    // with, so the corridor is not left empty.
    corridor.setCorridor(&goal.position.x, way.data(), std::max(length, 1));
    searchedFor = goal.position;
}

Vec3 Route::NextCorner(WalkableMesh& mesh)
{
    // The agent's own place takes one of the slots.
    constexpr int Slots = 4;
    std::array<Vec3, Slots> corners;
    std::array<unsigned char, Slots> flags;
    std::array<dtPolyRef, Slots> polygons;
    const int count =
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), Slots, mesh.Query(), mesh.Filter());
    // This shortens the corridor for later calls; the corner returned now was found before it.
    if (count > 1)
        corridor.optimizePathVisibility(&corners[1].x, ShortcutReach, mesh.Query(), mesh.Filter());
    return count > 0 ? corners[0] : Here().position;
}

} // namespace Kelvo
