#pragma once

#include "engine/navigation/WalkableMesh.h"

namespace Kelvo {

/// Gives `mesh` its one tile, with no flag set on any polygon. A `ContentError` if there is nowhere to walk.
void BakeMesh(std::span<const Vec3> corners, const WalkableMesh::Shape& shape, dtNavMesh& mesh);

} // namespace Kelvo
