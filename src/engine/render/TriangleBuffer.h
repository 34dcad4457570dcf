#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Triangles.h"

namespace Kelvo {

/// What sets one drawn copy of a mesh apart, laid out as the shaders read it.
struct Instance
{
    /// The first three rows of its matrix.
    glm::mat3x4 rows{1};
    Vec4 tint{1};
    float glow = 0;
    /// The height of the floor that its shadow falls on.
    float floor = 0;
};

/// Triangles in the graphics device's memory, drawn by index: the triangles of a face share their corners, so the
/// device shades each corner once rather than once for every triangle that has it.
class TriangleBuffer
{
public:
    TriangleBuffer();

    /// With `GL_STREAM_DRAW` it keeps the memory that it needed, for the next time.
    void Fill(std::span<const Triangle> triangles, GLenum usage);
    /// So that streaming up to that many triangles allocates nothing.
    void Reserve(std::size_t triangles);
    /// In triangles; the indices of triangle n start at index 3n.
    std::size_t Size() const { return size; }
    const Gl::Buffer& Vertices() const { return vertices; }
    /// The distinct corners in `Vertices`.
    std::size_t VertexCount() const { return vertexCount; }
    const Gl::Buffer& Indices() const { return indices; }

    /// Makes it what is drawn next, as it is.
    void Bind() const { glBindVertexArray(layout); }
    /// The same, once for each `Instance` in `instances` from `first` on.
    void Bind(const Gl::Buffer& instances, std::size_t first) const;

private:
    Gl::Buffer vertices;
    Gl::Buffer indices;
    Gl::VertexArray layout;
    std::size_t size = 0;
    std::size_t vertexCount = 0;
    /// Kept for a buffer that streams, so that filling it again each frame allocates nothing once they are large
    /// enough.
    std::vector<Vertex> corners;
    std::vector<GLuint> cornerOfIndex;
};

/// Puts the distinct corners of `triangles` into `corners` and three of their indices for each triangle into
/// `cornerOfIndex`. Only a corner that equals one of the few distinct ones before it is shared, which finds those of
/// a face, whose triangles are neighbours, and keeps shared corners close, where a device's cache of shaded ones
/// finds them.
void ShareCorners(std::span<const Triangle> triangles, std::vector<Vertex>& corners,
                  std::vector<GLuint>& cornerOfIndex);

} // namespace Kelvo
