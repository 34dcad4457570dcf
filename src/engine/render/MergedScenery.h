#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Scenery.h"

namespace Kelvo {

/// All scenery in one buffer, cut into chunks that are culled as wholes.
class MergedScenery
{
public:
    struct Chunk
    {
        std::size_t first;
        std::size_t count;
        Bounds bounds;
    };

    void Rebuild(std::span<const Scenery* const> sources);

    const TriangleBuffer& Buffer() const { return buffer; }
    /// So many triangles at the start of the buffer cast shadows.
    std::size_t CasterCount() const { return casterCount; }

    /// Those that stand on the ground come before it, and near ones before far ones, so that little is shaded twice.
    const std::vector<Chunk>& VisibleChunks(const Viewpoint& view);

private:
    void Split(std::span<Triangle> triangles, std::size_t first);

    TriangleBuffer buffer;
    std::size_t casterCount = 0;
    std::vector<Chunk> chunks;
    std::vector<Chunk> visible;
};

} // namespace Kelvo
