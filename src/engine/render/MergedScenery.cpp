#include "engine/render/MergedScenery.h"

namespace Kelvo {
namespace {

/// Smaller chunks cull better and take more draw calls.
constexpr std::size_t MostTrianglesInChunk = 2000;

} // namespace

void MergedScenery::Rebuild(std::span<const Scenery* const> sources)
{
    SceneryDraft draft{sources};
    for (const Scenery* source : sources)
        source->Build(draft);

    casterCount = draft.casters.size();
    chunks.clear();
    Split(draft.casters, 0);
    Split(draft.others, casterCount);
    visible.reserve(chunks.size());

    draft.casters.insert(draft.casters.end(), draft.others.begin(), draft.others.end());
    buffer.Fill(draft.casters, GL_STATIC_DRAW);
}

void MergedScenery::Split(std::span<Triangle> triangles, std::size_t first)
{
    const Bounds bounds = BoundsOf(triangles);
    if (triangles.size() <= MostTrianglesInChunk)
    {
        if (!triangles.empty())
            chunks.push_back({first, triangles.size(), bounds});
        return;
    }

    const int axis = bounds.halfSize.x > bounds.halfSize.z ? 0 : 2;
    const std::size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [&](const Triangle& triangle) { return triangle[0].position[axis]; });
    Split(triangles.first(half), first);
    Split(triangles.subspan(half), first + half);
}

const std::vector<MergedScenery::Chunk>& MergedScenery::VisibleChunks(const Viewpoint& view)
{
    visible.clear();
    std::ranges::copy_if(chunks, std::back_inserter(visible),
                         [&](const Chunk& chunk) { return Overlaps(view.frustum, chunk.bounds); });
    std::ranges::sort(visible, {}, [&](const Chunk& chunk) {
        return std::pair(chunk.first >= casterCount, glm::distance(view.eye, chunk.bounds.center));
    });
    return visible;
}

} // namespace Kelvo
