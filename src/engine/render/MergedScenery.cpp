#include "engine/render/MergedScenery.h"

#include "engine/content/Registry.h"

namespace Kelvo {
namespace {

/// A software renderer shades every corner that it is given on the one thread that feeds it, seen or not, so small
/// chunks pay off there: a quarter fewer triangles in a busy frame than with chunks of 256.
constexpr std::size_t MostTrianglesInChunk = 64;

/// So few unseen triangles are not worth another draw call.
constexpr std::size_t LongestBridgedGap = 64;

constexpr std::size_t LightOfCorner = 2 * sizeof(Vec4);

/// Empty if a source is not registered, or has a field that cannot be put into bytes.
std::string InputsOf(std::span<const Scenery* const> sources)
{
    std::string bytes;
    for (const Scenery* source : sources)
    {
        const BehaviourClass* type = Registry::Current().FindClassOf(*source);
        AppendBits(type, bytes);
        AppendBits(source->GetTransform().Matrix(), bytes);
        if (!type || !type->fingerprint(*source, bytes) || !source->AppendOtherInputs(bytes))
            return {};
    }
    return bytes;
}

} // namespace

MergedScenery::MergedScenery()
{
    BindLit();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.Indices());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Vertices());
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    glBindBuffer(GL_ARRAY_BUFFER, light);
    Gl::SetAttribute(2, 4, GL_FLOAT, LightOfCorner, 0);
    Gl::SetAttribute(3, 4, GL_FLOAT, LightOfCorner, sizeof(Vec4));
}

bool MergedScenery::Rebuild(std::span<const Scenery* const> sources)
{
    std::string newInputs = InputsOf(sources);
    if (!newInputs.empty() && newInputs == inputs)
        return false;

    // What the buffers were made from is noted only once they are, so that a build that throws leaves all as it
    // was and the next call builds again.
    SceneryDraft draft{sources};
    for (const Scenery* source : sources)
        source->Build(draft);
    if (draft.triangles == built)
    {
        inputs = std::move(newInputs);
        return false;
    }
    std::map<SceneryDraft::Kind, Triangles> newBuilt = draft.triangles;

    Triangles all;
    chunks.clear();
    // What casts shadows stands on the rest and hides much of it, so it is drawn first.
    for (auto entry = draft.triangles.rbegin(); entry != draft.triangles.rend(); ++entry)
    {
        auto& [kind, triangles] = *entry;
        Split(triangles, all.size(), kind);
        all.insert(all.end(), triangles.begin(), triangles.end());
    }
    buffer.Fill(all, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, light);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.VertexCount() * LightOfCorner), nullptr,
                 GL_STATIC_COPY);
    visible.reserve(chunks.size());
    built = std::move(newBuilt);
    inputs = std::move(newInputs);
    return true;
}

void MergedScenery::Split(std::span<Triangle> triangles, std::size_t first, SceneryDraft::Kind kind)
{
    const Bounds bounds = BoundsOf(triangles);
    if (triangles.size() <= MostTrianglesInChunk)
    {
        // Splitting scatters the triangles of a face, which share their corners only as neighbours. The triangles of
        // a polygon have its first corner, and the normal, in common.
        std::ranges::sort(triangles, {}, [](const Triangle& triangle) {
            const Vertex& corner = triangle[0];
            return std::tuple(corner.position.x, corner.position.y, corner.position.z, corner.normal.x, corner.normal.y,
                              corner.normal.z);
        });
        if (!triangles.empty())
            chunks.push_back({{first, triangles.size(), kind}, bounds});
        return;
    }

    const int axis = bounds.halfSize.x > bounds.halfSize.z ? 0 : 2;
    const std::size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [&](const Triangle& triangle) { return triangle[0].position[axis]; });
    Split(triangles.first(half), first, kind);
    Split(triangles.subspan(half), first + half, kind);
}

const std::vector<MergedScenery::Run>& MergedScenery::Within(const Frustum& frustum)
{
    visible.clear();
    for (const Chunk& chunk : chunks)
    {
        if (!Overlaps(frustum, chunk.bounds))
            continue;
        Run* last = visible.empty() ? nullptr : &visible.back();
        if (last && last->kind == chunk.run.kind && chunk.run.first - last->first - last->count <= LongestBridgedGap)
            last->count = chunk.run.first + chunk.run.count - last->first;
        else
            visible.push_back(chunk.run);
    }
    return visible;
}

} // namespace Kelvo
