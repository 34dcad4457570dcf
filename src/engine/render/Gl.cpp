/*
 * Compiles and links shader programs and describes vertex layouts to OpenGL. A failed compile or
 * link surfaces as an `InvalidOperationError` carrying the driver's log.
 */
#include "engine/render/Gl.h"

#include "base/Errors.h"

#include <array>
#include <string>

namespace Kelvo::Gl {
namespace {

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// The getters are template arguments so that one check serves both shaders and programs, whose
// query functions have the same signatures. A log longer than 2047 characters is cut off.
template <auto GetValue, auto GetLog>
void RequireSuccess(GLuint object, GLenum status)
{
    GLint succeeded = GL_FALSE;
    GetValue(object, status, &succeeded);
    if (succeeded)
        return;

    std::array<char, 2048> log{};
    GetLog(object, log.size(), nullptr, log.data());
    throw Zorva::InvalidOperationError(std::string("The graphics driver rejects a shader: ") + log.data());
}

void AttachShader(GLuint program, GLenum stage, std::string_view source)
{
    const GLuint shader = glCreateShader(stage);
    glAttachShader(program, shader);
    // An attached shader lives on until its program is deleted.
    glDeleteShader(shader);

    // GLSL wants `#version` ahead of everything else, so the sources passed in must not bring
    // their own.
    const std::string text = std::string(Preamble).append(source);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    RequireSuccess<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource,
                 std::initializer_list<const char*> captured)
{
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Captured outputs take effect at linking, so they have to be named before it. They are
    // written interleaved, in the order listed.
    if (captured.size() > 0)
        glTransformFeedbackVaryings(program, static_cast<GLsizei>(captured.size()), captured.begin(),
                                    GL_INTERLEAVED_ATTRIBS);
    glLinkProgram(program);
    RequireSuccess<glGetProgramiv, glGetProgramInfoLog>(program, GL_LINK_STATUS);
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // Integer types are normalised: an unsigned byte of 255 reaches the shader as 1.0. The offset
    // counts from the start of the buffer bound to `GL_ARRAY_BUFFER`.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

} // namespace Kelvo::Gl
