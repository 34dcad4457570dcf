/*
 * Checks its limits when loaded, then on start gathers the triangles of the obstacles, has
 * `Navigation` bake them and makes the result the current mesh. Colliders that change later are
 * not noticed. On destruction it withdraws the mesh again, which frees the place for the area of
 * another scene.
 */
#include "engine/navigation/WalkableArea.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/WalkableMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Stage.h"

namespace Kelvo {
namespace {

constexpr float LongestSide = 300;
constexpr float FurthestCorner = 1e5f;
constexpr float MostRoom = 20;

std::vector<Vec3> ObstacleCorners()
{
    const int environment = Layers::IndexOf("Environment");
    std::vector<Vec3> corners;
    Stage::ForEachRunning<Collider>([&](const Collider& collider) {
        if (collider.blocksWalking && !collider.trigger && collider.Owner().Layer() == environment)
            collider.AppendTriangles(corners);
    });
    // A corner that is not a number fails this comparison too, so it is refused before baking.
    if (!std::ranges::all_of(corners, [](const Vec3& corner) { return glm::length(corner) < FurthestCorner; }))
        throw Zorva::ContentError("a collider that blocks walking is too large or too far away");
    return corners;
}

} // namespace

WalkableArea::WalkableArea() = default;
WalkableArea::~WalkableArea() = default;

void WalkableArea::OnContentLoaded()
{
    const Vec3 size = max - min;
    if (std::min({size.x, size.y, size.z}) < 1 || std::max({size.x, size.y, size.z}) > LongestSide)
        throw Zorva::ContentError("max must lie from 1 to 300 above min on each axis");
    if (clearance < 0 || headroom < 1 || std::max(clearance, headroom) > MostRoom)
        throw Zorva::ContentError("clearance lies from 0 to 20, and headroom from 1 to 20");
}

void WalkableArea::OnStart()
{
    if (Navigation::Current().Mesh())
        throw Zorva::ContentError("the scene already has a walkable area");
    mesh = Navigation::Current().Bake(ObstacleCorners(), {min, max, clearance, headroom});
    Navigation::Current().SetMesh(mesh.get());
}

void WalkableArea::OnDestroy()
{
    // An area that was refused in `OnStart` has no mesh, so destroying it leaves the other area's
    // mesh in place.
    if (mesh)
        Navigation::Current().SetMesh(nullptr);
}

} // namespace Kelvo
