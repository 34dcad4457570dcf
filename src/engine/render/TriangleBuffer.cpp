/*
 * Turns loose triangles into a buffer of distinct corners and one of indices, tied together by a
 * vertex array. The constructor records the layout once, and `Fill` replaces the contents of the
 * same buffers, so that layout stays valid. The instanced `Bind` writes its attributes into the
 * same vertex array, where they stay until the next such call.
 */
#include "engine/render/TriangleBuffer.h"

namespace Kelvo {
namespace {

/// How many of the latest distinct corners a corner is compared with.
constexpr std::size_t SharingReach = 16;

} // namespace

void ShareCorners(std::span<const Triangle> triangles, std::vector<Vertex>& corners, std::vector<GLuint>& cornerOfIndex)
{
    corners.clear();
    cornerOfIndex.clear();
    for (const Triangle& triangle : triangles)
        for (const Vertex& corner : triangle)
        {
            // The `min` keeps the unsigned subtraction from wrapping while there are fewer than 16
            // corners. With 20 of them `nearest` is 4, and the search runs from 19 down to 4.
            const std::size_t nearest = corners.size() - std::min(corners.size(), SharingReach);
            // Means "not found", and is also the index that the corner gets when it is appended.
            std::size_t found = corners.size();
            for (std::size_t i = corners.size(); i > nearest; --i)
                if (corners[i - 1] == corner)
                {
                    found = i - 1;
                    break;
                }
            if (found == corners.size())
                corners.push_back(corner);
            cornerOfIndex.push_back(static_cast<GLuint>(found));
        }
}

TriangleBuffer::TriangleBuffer()
{
    Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void TriangleBuffer::Fill(std::span<const Triangle> triangles, GLenum usage)
{
    size = triangles.size();
    ShareCorners(triangles, corners, cornerOfIndex);
    vertexCount = corners.size();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vertex)), corners.data(), usage);
    // The index buffer belongs to the vertex array: bound with another, it would change that one.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cornerOfIndex.size() * sizeof(GLuint)),
                 cornerOfIndex.data(), usage);
    if (usage != GL_STREAM_DRAW)
    {
        corners = {};
        cornerOfIndex = {};
    }
}

void TriangleBuffer::Reserve(std::size_t triangles)
{
    corners.reserve(3 * triangles);
    cornerOfIndex.reserve(3 * triangles);
}

void TriangleBuffer::Bind(const Gl::Buffer& instances, std::size_t first) const
{
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // An instanced draw counts its copies from 0, so `first` has to go into the byte offset.
    const auto feed = [&](GLuint location, int count, std::size_t offset) {
        Gl::SetAttribute(location, count, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + offset);
        glVertexAttribDivisor(location, 1);
    };
    for (GLuint row = 0; row < 3; ++row)
        feed(3 + row, 4, offsetof(Instance, rows) + row * sizeof(Vec4));
    feed(6, 4, offsetof(Instance, tint));
    // Two floats from `glow` on, so `floor`, right behind it, comes along.
    feed(7, 2, offsetof(Instance, glow));
}

} // namespace Kelvo
