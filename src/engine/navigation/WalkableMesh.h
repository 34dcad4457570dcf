#pragma once

#include "engine/math/Math.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <span>

namespace Kelvo {

struct MeshPoint
{
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// Where agents can stand: the largest connected piece of ground, so never a roof or the inside of a wall.
class WalkableMesh
{
public:
    /// The mesh lies up to this far above the ground, and exactly on ground whose height is a multiple of it.
    static constexpr float CellHeight = 0.125f;
    static constexpr float CellSize = 0.3f;

    struct Shape
    {
        bool operator==(const Shape&) const = default;

        Vec3 lowest;
        Vec3 highest;
        float clearance = 0;
        float headroom = 0;
    };

    /// Takes three corners a triangle. A `ContentError` if they leave nowhere to walk.
    WalkableMesh(std::span<const Vec3> corners, const Shape& shape);

    MeshPoint Nearest(const Vec3& point) const;
    bool IsClear(const MeshPoint& from, const Vec3& to) const;

    dtNavMeshQuery* Query() { return &query; }
    const dtQueryFilter* Filter() const { return &filter; }

private:
    void KeepLargestIsland();

    Shape bounds;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

} // namespace Kelvo
