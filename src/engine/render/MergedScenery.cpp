#include "engine/render/MergedScenery.h"

#include "engine/content/Registry.h"

namespace Kelvo {
namespace {

/// A software renderer shades every corner that it is given on the one thread that feeds it, seen or not, so small
/// chunks pay off there: a quarter fewer triangles in a busy frame with chunks of 64 than with chunks of 256, and a
/// fifth fewer again with chunks of 16 that turn one way.
constexpr std::size_t MostTrianglesInChunk = 64;
constexpr std::size_t MostTrianglesInFineChunk = 16;
/// Few enough that a cell out of sight saves testing its chunks one by one, which costs as much as drawing some.
constexpr std::size_t MostTrianglesInCell = 256;

/// So few unseen triangles are not worth another draw call. On a software renderer, where corners that are shaded
/// for nothing cost more than a call at a few triangles already, only neighbours share one.
constexpr std::size_t LongestBridgedGap = 64;
constexpr std::size_t LongestFineGap = 4;

/// Keeps a chunk whose faces turn away from the eye by a hair, in case the device rounds otherwise. In units.
constexpr float FacingMargin = 1e-3f;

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

Vec3 NormalOf(const Triangle& triangle)
{
    return Normalized(
        glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position));
}

/// Puts the half of the triangles that lies lower along the longer of the bounds' level sides first, and says how
/// many those are.
std::size_t Halve(std::span<Triangle> triangles)
{
    const Bounds bounds = BoundsOf(triangles);
    const int axis = bounds.halfSize.x > bounds.halfSize.z ? 0 : 2;
    const std::size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [&](const Triangle& triangle) { return triangle[0].position[axis]; });
    return half;
}

/// Halving scatters the triangles of a face, which share their corners only as neighbours. The triangles of a polygon
/// have its first corner, and the normal, in common.
void PutFacesTogether(std::span<Triangle> triangles)
{
    std::ranges::sort(triangles, {}, [](const Triangle& triangle) {
        const Vertex& corner = triangle[0];
        return std::tuple(corner.position.x, corner.position.y, corner.position.z, corner.normal.x, corner.normal.y,
                          corner.normal.z);
    });
}

constexpr std::size_t Directions = 6;

/// Which of the directions along the axes the face turns to most.
std::size_t DirectionOf(const Triangle& triangle)
{
    const Vec3 normal = NormalOf(triangle);
    const Vec3 size = glm::abs(normal);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    return 2 * static_cast<std::size_t>(axis) + (normal[axis] < 0 ? 1 : 0);
}

} // namespace

bool MergedScenery::ShowsOnlyBacks(const Chunk& chunk, const Vec3& eye) const
{
    const auto ofChunk = std::span(planes).subspan(chunk.firstPlane, chunk.planeCount);
    return std::ranges::all_of(ofChunk,
                               [&](const Vec4& plane) { return glm::dot(Vec3(plane), eye) + plane.w < -FacingMargin; });
}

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

bool MergedScenery::Rebuild(std::span<const Scenery* const> sources, const RenderSettings& settings)
{
    const bool cutFine = settings.cutSceneryFine;
    std::string newInputs = InputsOf(sources);
    if (!newInputs.empty() && newInputs == inputs && cutFine == fine)
        return false;

    // What the buffers were made from is noted only once they are, so that a build that throws leaves all as it
    // was and the next call builds again.
    SceneryDraft draft{sources};
    for (const Scenery* source : sources)
        source->Build(draft);
    if (draft.triangles == built && cutFine == fine)
    {
        inputs = std::move(newInputs);
        return false;
    }
    fine = cutFine;
    std::map<SceneryDraft::Kind, Triangles> newBuilt = draft.triangles;

    Triangles all;
    cells.clear();
    chunks.clear();
    planes.clear();
    // What casts shadows stands on the rest and hides much of it, so it is drawn first.
    for (auto entry = draft.triangles.rbegin(); entry != draft.triangles.rend(); ++entry)
    {
        auto& [kind, triangles] = *entry;
        // Faces that turn the same way can turn their backs to the eye together, and leave the chunk out of sight.
        std::array<Triangles, Directions> turned;
        for (const Triangle& triangle : triangles)
            turned.at(fine ? DirectionOf(triangle) : 0).push_back(triangle);
        for (Triangles& group : turned)
        {
            Split(group, all.size(), kind);
            all.insert(all.end(), group.begin(), group.end());
        }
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
    if (triangles.empty())
        return;
    if (triangles.size() <= MostTrianglesInCell)
    {
        const Bounds bounds = BoundsOf(triangles);
        const std::size_t firstChunk = chunks.size();
        AddChunks(triangles, first, kind);
        cells.push_back({bounds, firstChunk, chunks.size()});
        return;
    }
    const std::size_t half = Halve(triangles);
    Split(triangles.first(half), first, kind);
    Split(triangles.subspan(half), first + half, kind);
}

void MergedScenery::AddChunks(std::span<Triangle> triangles, std::size_t first, SceneryDraft::Kind kind)
{
    if (triangles.size() > (fine ? MostTrianglesInFineChunk : MostTrianglesInChunk))
    {
        const std::size_t half = Halve(triangles);
        AddChunks(triangles.first(half), first, kind);
        AddChunks(triangles.subspan(half), first + half, kind);
        return;
    }
    const Bounds bounds = BoundsOf(triangles);
    PutFacesTogether(triangles);
    const std::size_t firstPlane = planes.size();
    if (fine)
        AddPlanesOf(triangles);
    chunks.push_back({{first, triangles.size(), kind}, bounds, firstPlane, planes.size() - firstPlane});
}

void MergedScenery::AddPlanesOf(std::span<const Triangle> faces)
{
    const auto firstPlane = static_cast<std::ptrdiff_t>(planes.size());
    for (const Triangle& face : faces)
    {
        const Vec3 normal = NormalOf(face);
        const Vec4 plane(normal, -glm::dot(normal, face[0].position));
        if (std::find(planes.begin() + firstPlane, planes.end(), plane) == planes.end())
            planes.push_back(plane);
    }
}

const std::vector<MergedScenery::Run>& MergedScenery::Within(const Sight& sight)
{
    const auto& [frustum, eye] = sight;
    visible.clear();
    for (const Cell& cell : cells)
    {
        if (!Overlaps(frustum, cell.bounds))
            continue;
        for (const Chunk& chunk : std::span(chunks).subspan(cell.firstChunk, cell.endChunk - cell.firstChunk))
            if (Overlaps(frustum, chunk.bounds) && !(fine && eye && ShowsOnlyBacks(chunk, *eye)))
                Show(chunk.run);
    }
    return visible;
}

void MergedScenery::Show(const Run& run)
{
    Run* last = visible.empty() ? nullptr : &visible.back();
    if (last && last->kind == run.kind &&
        run.first - last->first - last->count <= (fine ? LongestFineGap : LongestBridgedGap))
        last->count = run.first + run.count - last->first;
    else
        visible.push_back(run);
}

} // namespace Kelvo
