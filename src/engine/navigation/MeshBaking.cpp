/*
 * Turns loose triangles into the single tile of a Detour mesh by way of Recast. `BakeMesh` runs
 * the steps of `Baker` in their only workable order: solid cells, open ground, regions with
 * outlines and polygons, and at last the tile. Each step reads what the one before it left in the
 * members. A step that fails or leaves nothing throws through `Check`, and the members then free
 * themselves.
 */
#include "engine/navigation/MeshBaking.h"

#include "base/Errors.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <memory>
#include <vector>

namespace Kelvo {
namespace {

constexpr float CellSize = WalkableMesh::CellSize;
constexpr float CellHeight = WalkableMesh::CellHeight;
// In degrees from level.
constexpr float SteepestSlope = 35;

// These count cells.
constexpr int HighestStep = 2;
// An area of cells, not a width. Isolated patches smaller than this are dropped.
constexpr int SmallestRegion = 16;
constexpr int RegionWorthMerging = 400;
constexpr int LongestEdge = 40;
constexpr float OutlineTolerance = 1;

// Recast's objects must go back through its own free functions, hence the deleter is a function
// pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded)
{
    if (!succeeded)
        throw Zorva::ContentError("its colliders leave no ground that can be walked on");
}

int Cells(float length, float cell)
{
    // Rounded up, so the cells cover at least the length: 1 in cells of 0.3 gives 4.
    return static_cast<int>(std::ceil(length / cell));
}

/// The steps from triangles to polygons, each of which takes what the one before it made.
class Baker
{
public:
    explicit Baker(const WalkableMesh::Shape& meshShape) : shape(meshShape)
    {
        // Heights then count from a whole multiple of the cell height, wherever the lowest
        // collider happens to lie.
        shape.lowest.y = std::floor(shape.lowest.y / CellHeight) * CellHeight;
    }

    void Rasterize(std::span<const Vec3> corners)
    {
        // Heights are rounded up. Without the lift, ground exactly on a cell's top could round to the next cell.
        const Vec3 lifted = shape.lowest + Axis::Up * (CellHeight / 16);
        const Vec3 size = shape.highest - shape.lowest;
        Check(!corners.empty() &&
              rcCreateHeightfield(&context, *solid, Cells(size.x, CellSize), Cells(size.z, CellSize), &lifted.x,
                                  &shape.highest.x, CellSize, CellHeight));

        std::vector<unsigned char> areas;
        // Three corners make a triangle; one or two left over are ignored.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        {
            // The winding matters: a triangle whose normal points down is not walkable. One
            // without area has a zero normal and fails the test too.
            const Vec3 normal = Normalized(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
            areas.push_back(normal.y > std::cos(glm::radians(SteepestSlope)) ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
        Check(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), static_cast<int>(areas.size()), *solid,
                                   HighestStep));
    }

    void FindOpenGround()
    {
        const int headroom = Cells(shape.headroom, CellHeight);
        // Both filters must run before the compact heightfield is built, as that takes over only
        // spans that are still walkable. The first drops spans beside a deep fall, the second
        // those with too little room above.
        rcFilterLedgeSpans(&context, headroom, HighestStep, *solid);
        rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
        Check(rcBuildCompactHeightfield(&context, headroom, HighestStep, *solid, *open) && open->spanCount > 0);
        // Pulls the ground back from walls and edges by the clearance, so that an agent's centre
        // can later be treated as a point.
        Check(rcErodeWalkableArea(&context, Cells(shape.clearance, CellSize), *open));
    }

    void CutIntoPolygons()
    {
        // The regions grow along this field, so it has to come first.
        Check(rcBuildDistanceField(&context, *open));
        Check(rcBuildRegions(&context, *open, 0, SmallestRegion, RegionWorthMerging));
        Check(rcBuildContours(&context, *open, OutlineTolerance, LongestEdge, *outlines) && outlines->nconts > 0);
        Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0);
    }

    void Fill(dtNavMesh& mesh) const
    {
        // What is not set stays null or 0. Without a detail mesh Detour triangulates the polygons
        // themselves.
        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyAreas = polygons->areas;
        tile.polyFlags = polygons->flags;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        // World units here, whereas Recast was given cells.
        tile.walkableHeight = shape.headroom;
        tile.walkableRadius = shape.clearance;
        tile.walkableClimb = HighestStep * CellHeight;
        tile.cs = CellSize;
        tile.ch = CellHeight;
        // The corner without the lift. Ground 3 cells up was measured as 2 15/16 and rounded to 3,
        // and counting from here puts it back exactly.
        std::copy_n(&shape.lowest.x, 3, tile.bmin);
        std::copy_n(&shape.highest.x, 3, tile.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&tile, &data, &size));
        // With this flag the mesh owns `data` once it has accepted it. If it refuses, the block
        // must be freed here, before `Check` throws.
        const bool taken = dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
        if (!taken)
            dtFree(data);
        Check(taken);
    }

private:
    // A copy, because the constructor lowers its bottom.
    WalkableMesh::Shape shape;
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
};

} // namespace

void BakeMesh(std::span<const Vec3> corners, const WalkableMesh::Shape& shape, dtNavMesh& mesh)
{
    Baker baker(shape);
    baker.Rasterize(corners);
    baker.FindOpenGround();
    baker.CutIntoPolygons();
    baker.Fill(mesh);
}

} // namespace Kelvo
