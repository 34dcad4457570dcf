#pragma once

#include "engine/navigation/WalkableMesh.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <optional>

namespace Kelvo {

/// The next straight stretch of a way, and the point where the whole way ends.
struct Stretch
{
    Vec3 corner;
    Vec3 goal;
};

/// One agent's place on the mesh and its way from there. A way round an obstacle is kept and bent for as long as the
/// destination stays near: searching anew each frame would cost more, and could dither between two equal ways.
class Route
{
public:
    Route();

    /// Returns the point of the mesh that is nearest to `position`.
    Vec3 Place(WalkableMesh& mesh, const Vec3& position);
    /// Slides along whatever is in the way, and returns where it got to.
    Vec3 Move(WalkableMesh& mesh, const Vec3& step);

    Stretch Towards(WalkableMesh& mesh, const Vec3& destination);

private:
    MeshPoint Here() const;
    Vec3 Settle();
    bool TryBend(WalkableMesh& mesh);
    void Search(WalkableMesh& mesh);
    Vec3 NextCorner(WalkableMesh& mesh);

    dtPathCorridor corridor;
    float height = 0;
    /// The destination that `goal` is the nearest point to.
    std::optional<Vec3> asked;
    MeshPoint goal;
    /// Where the goal was when the way was searched; nothing while the way is straight.
    std::optional<Vec3> searchedFor;
};

} // namespace Kelvo
