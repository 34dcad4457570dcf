#pragma once

#include "engine/math/Math.h"

#include <GLES3/gl3.h>

#include <initializer_list>
#include <string_view>
#include <utility>

// Owners of OpenGL's objects, for the engine's source files only. Each is made by its constructor, converts to its
// name, and must be gone before the window is.

namespace Kelvo::Gl {

template <auto Generate, auto Delete>
class Handle
{
public:
    Handle() { Generate(1, &name); }
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~Handle() { Delete(1, &name); }

    Handle& operator=(Handle&& other) noexcept
    {
        std::swap(name, other.name);
        return *this;
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program
{
public:
    /// The sources leave out the version and the precisions. An `InvalidOperationError` carries the driver's log.
    /// What the vertex shader puts out under the names in `captured` can be written, interleaved, into a buffer.
    Program(std::string_view vertexSource, std::string_view fragmentSource,
            std::initializer_list<const char*> captured = {});

    void Use() const { glUseProgram(program); }

    /// -1, which OpenGL ignores, for a uniform that the program lacks.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

    // These set a uniform of the program in use.
    void Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
    void Set(const char* name, const Vec2& value) const { glUniform2fv(Uniform(name), 1, &value.x); }
    void Set(const char* name, const Vec3& value) const { glUniform3fv(Uniform(name), 1, &value.x); }
    void Set(const char* name, const Vec4& value) const { glUniform4fv(Uniform(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Uniform(name), 1, false, &value[0].x); }

private:
    static void Create(GLsizei, GLuint* name) { *name = glCreateProgram(); }
    static void Delete(GLsizei, const GLuint* name) { glDeleteProgram(*name); }

    Handle<Create, Delete> program;
};

/// Feeds an attribute of the bound vertex array from the bound buffer. Integers arrive scaled to 1.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

} // namespace Kelvo::Gl
