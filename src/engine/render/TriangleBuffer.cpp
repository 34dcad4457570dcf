#include "engine/render/TriangleBuffer.h"

namespace Kelvo {

TriangleBuffer::TriangleBuffer()
{
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void TriangleBuffer::Fill(std::span<const Triangle> triangles, GLenum usage)
{
    size = triangles.size();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(), usage);
}

void TriangleBuffer::Bind(const Gl::Buffer& instances, std::size_t first) const
{
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const auto feed = [&](GLuint location, int count, std::size_t offset) {
        Gl::SetAttribute(location, count, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + offset);
        glVertexAttribDivisor(location, 1);
    };
    for (GLuint row = 0; row < 3; ++row)
        feed(3 + row, 4, offsetof(Instance, rows) + row * sizeof(Vec4));
    feed(6, 4, offsetof(Instance, tint));
    feed(7, 2, offsetof(Instance, glow));
}

} // namespace Kelvo
