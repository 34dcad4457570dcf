/*
 * Bakes triangles into a mesh with a single tile, marks its largest connected island as walkable,
 * and answers queries about it. The constructor must bake before it looks for islands, as they are
 * found by following the links between the baked polygons. `Nearest` turns a free point into a
 * place on the mesh, which `IsClear` needs as its start.
 */
#include "engine/navigation/WalkableMesh.h"

#include "engine/navigation/MeshBaking.h"

#include <utility>
#include <vector>

namespace Kelvo {
namespace {

constexpr int SearchNodes = 2048;
constexpr float FirstSearchReach = 2;
constexpr unsigned short Walkable = 1;

struct Island
{
    std::vector<dtPolyRef> polygons;
    float area = 0;
};

float AreaOf(const dtMeshTile& tile, const dtPoly& polygon)
{
    float twice = 0;
    for (int i = 0; i < polygon.vertCount; ++i)
    {
        const float* a = &tile.verts[polygon.verts[i] * 3];
        const float* b = &tile.verts[polygon.verts[(i + 1) % polygon.vertCount] * 3];
        // The shoelace formula over x and z, so slopes count by their footprint. A rectangle of 2
        // by 3 sums to 12, which halves to 6.
        twice += a[0] * b[2] - a[2] * b[0];
    }
    return std::abs(twice) / 2;
}

Island Flood(const dtNavMesh& mesh, unsigned start, std::vector<bool>& seen)
{
    const dtMeshTile& tile = *mesh.getTile(0);
    Island island;
    const auto reach = [&](unsigned index) {
        if (!seen[index])
            island.polygons.push_back(mesh.getPolyRefBase(&tile) | index);
        seen[index] = true;
    };

    reach(start);
    // The list doubles as the queue and grows while it is walked, so it must be read by index;
    // iterators would be invalidated.
    for (std::size_t i = 0; i < island.polygons.size(); ++i)
    {
        const dtPoly& polygon = tile.polys[mesh.decodePolyIdPoly(island.polygons[i])];
        island.area += AreaOf(tile, polygon);
        for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next)
            reach(mesh.decodePolyIdPoly(tile.links[link].ref));
    }
    return island;
}

} // namespace

WalkableMesh::WalkableMesh(std::span<const Vec3> corners, const Shape& shape) : bounds(shape)
{
    BakeMesh(corners, shape, mesh);
    KeepLargestIsland();
    if (dtStatusFailed(query.init(&mesh, SearchNodes)))
        throw std::bad_alloc();
}

void WalkableMesh::KeepLargestIsland()
{
    std::vector<bool> seen(static_cast<std::size_t>(std::as_const(mesh).getTile(0)->header->polyCount));
    Island largest;
    // `seen` is shared by all floods, so a polygon of an earlier island yields an empty one, whose
    // area of 0 never wins.
    for (unsigned start = 0; start < seen.size(); ++start)
        if (Island island = Flood(mesh, start, seen); island.area > largest.area)
            largest = std::move(island);
    // The query filter turns down polygons without any flag, so this is what lets the island be
    // found.
    for (const dtPolyRef polygon : largest.polygons)
        mesh.setPolyFlags(polygon, Walkable);
}

MeshPoint WalkableMesh::Nearest(const Vec3& point) const
{
    const Vec3 inside = glm::clamp(point, bounds.lowest, bounds.highest);
    // Ends the search when there is nothing to find. For a diagonal of 85 the reaches are 2, 8, 32
    // and 128, and the last is returned whatever it found.
    const float widestReach = glm::distance(bounds.lowest, bounds.highest);
    for (float reach = FirstSearchReach;; reach *= 4)
    {
        const Vec3 box(reach);
        MeshPoint found{0, inside};
        query.findNearestPoly(&inside.x, &box.x, &filter, &found.polygon, &found.position.x);
        // A polygon whose bounds merely touch the box may be further away than one outside it.
        if ((found.polygon && glm::distance(found.position, inside) <= reach) || reach > widestReach)
            return found;
    }
}

bool WalkableMesh::IsClear(const MeshPoint& from, const Vec3& to) const
{
    dtRaycastHit hit{};
    // Detour reports a huge t if the ray meets no wall, and a fraction of the way otherwise.
    return dtStatusSucceed(query.raycast(from.polygon, &from.position.x, &to.x, &filter, 0, &hit)) && hit.t > 1;
}

} // namespace Kelvo
