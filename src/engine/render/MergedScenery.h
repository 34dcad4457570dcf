#pragma once

#include "engine/render/Quality.h"
#include "engine/render/Scenery.h"
#include "engine/render/TriangleBuffer.h"

namespace Kelvo {

/// All scenery in one buffer, cut into small chunks for culling. Neighbours in the world tend to be neighbours in the
/// buffer, so what is in sight takes few draw calls.
class MergedScenery
{
public:
    /// Triangles of the buffer that one call can draw.
    struct Run
    {
        std::size_t first;
        std::size_t count;
        SceneryDraft::Kind kind;
    };

    /// Where the scenery is looked at from.
    struct Sight
    {
        Frustum frustum;
        /// Seen from an eye, scenery that is cut fine also leaves out what shows that eye only the backs of its faces,
        /// which culling would drop anyway, but only once the device had shaded their corners.
        std::optional<Vec3> eye;
    };

    MergedScenery();

    /// False, leaving all as it was, if the sources make the very triangles that they made last time, as when a
    /// level starts again. Sources that are authored and placed as last time are not even built again (see
    /// `Scenery::AppendOtherInputs`).
    /// Of the `settings` it heeds `RenderSettings::cutSceneryFine`, and a new one also builds again.
    bool Rebuild(std::span<const Scenery* const> sources, const RenderSettings& settings);

    const TriangleBuffer& Buffer() const { return buffer; }
    /// Two vec4 for each of the distinct corners of `Buffer`, as `Shaders::sceneryLight` puts them out.
    const Gl::Buffer& Light() const { return light; }
    /// Makes the positions and normals of `Buffer`, with their `Light`, what is drawn next.
    void BindLit() const { glBindVertexArray(litLayout); }

    /// It holds until the next call.
    const std::vector<Run>& Within(const Sight& sight);

private:
    struct Chunk
    {
        Run run;
        Bounds bounds;
        /// Those of `planes` that its faces lie in.
        std::size_t firstPlane;
        std::size_t planeCount;
    };

    bool ShowsOnlyBacks(const Chunk& chunk, const Vec3& eye) const;
    /// Adds the run to `visible`, or lengthens the last one to it.
    void Show(const Run& run);
    /// Neighbouring chunks, which are out of sight together more often than not.
    struct Cell
    {
        Bounds bounds;
        std::size_t firstChunk;
        std::size_t endChunk;
    };

    /// Halves the triangles, which start at `first` in the buffer, until each part fits into a cell of its own.
    void Split(std::span<Triangle> triangles, std::size_t first, SceneryDraft::Kind kind);
    /// Halves the triangles of a cell until each part fits into a chunk of its own.
    void AddChunks(std::span<Triangle> triangles, std::size_t first, SceneryDraft::Kind kind);
    /// Adds each plane that the faces lie in once, after those of the chunks before.
    void AddPlanesOf(std::span<const Triangle> faces);

    TriangleBuffer buffer;
    Gl::Buffer light;
    Gl::VertexArray litLayout;
    /// What the sources were built from; empty if that is not known.
    std::string inputs;
    std::map<SceneryDraft::Kind, Triangles> built;
    bool fine = false;
    std::vector<Cell> cells;
    std::vector<Chunk> chunks;
    /// The normal, and the distance of the origin from the plane.
    std::vector<Vec4> planes;
    std::vector<Run> visible;
};

} // namespace Kelvo
