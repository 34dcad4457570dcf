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

/// Triangles in the graphics device's memory.
class TriangleBuffer
{
public:
    TriangleBuffer();

    void Fill(std::span<const Triangle> triangles, GLenum usage);
    std::size_t Size() const { return size; }
    const Gl::Buffer& Vertices() const { return vertices; }

    /// Makes it what is drawn next, as it is.
    void Bind() const { glBindVertexArray(layout); }
    /// The same, once for each `Instance` in `instances` from `first` on.
    void Bind(const Gl::Buffer& instances, std::size_t first) const;

private:
    Gl::Buffer vertices;
    Gl::VertexArray layout;
    std::size_t size = 0;
};

} // namespace Kelvo
