/*
 * Gathers quads in memory as triangles and sends them to OpenGL in the order they came, so later
 * ones cover earlier ones. A change of texture or clip sends what is waiting, as does `End`.
 * `Flush` relies on the program, layout and buffer that `Begin` has bound, so other drawing must
 * not change them before `End`.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/Renderer.h"

namespace Kelvo {
namespace {

// Pixels count from the bottom left: on a screen 1920 wide, x = 960 lands at 0, the middle.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 aPixelAndCoordinate;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aBox;
layout(location = 3) in vec2 aRounding;
layout(location = 4) in vec3 aCut;
uniform vec2 screenSize;
out vec2 coordinate;
out vec4 color;
out vec4 box;
out vec2 rounding;
out vec3 cut;

void main()
{
    gl_Position = vec4(aPixelAndCoordinate.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
    coordinate = aPixelAndCoordinate.zw;
    color = aColor;
    box = aBox;
    rounding = aRounding;
    cut = aCut;
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 coordinate;
in vec4 color;
in vec4 box;
in vec2 rounding;
in vec3 cut;
out vec4 result;

void main()
{
    vec2 beyond = abs(box.xy) - box.zw + rounding.x;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - rounding.x;
    float inBox = smoothstep(-0.5, 0.5, -outside * rounding.y);
    // Adding the two sides leaves no hairline where the lines all but meet.
    vec2 sides = clamp(cut.xy + 0.5, 0.0, 1.0);
    float inCut = clamp(sides.x + sides.y + cut.z - 1.0, 0.0, 1.0);
    result = texture(picture, coordinate) * color * (inBox * inCut);
})";

} // namespace

QuadBatch::QuadBatch() : program(VertexShader, FragmentShader)
{
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Four floats take in `textureCoordinate` too, so it must stay right behind `pixel`.
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, pixel));
    Gl::SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    Gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, box));
    Gl::SetAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, rounding));
    Gl::SetAttribute(4, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, cut));
    glBindVertexArray(0);
}

void QuadBatch::Begin(Int2 screenSize)
{
    glBindFramebuffer(GL_FRAMEBUFFER, Renderer::FrameBuffer());
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The colours are already multiplied by their opacity, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // This only switches the test on; the box comes from `SetClip`.
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);

    program.Use();
    program.Set("screenSize", Vec2(screenSize));
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void QuadBatch::Add(GLuint quadTexture, const std::array<Vertex, 4>& corners)
{
    // `Flush` draws with the stored texture, so it must run before that changes.
    if (quadTexture != texture)
        Flush();
    texture = quadTexture;
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        vertices.push_back(corners[corner]);
}

void QuadBatch::SetClip(const Rect& pixels)
{
    // Clipping applies when a draw call is made, so waiting quads must go out under the old box.
    Flush();
    const Int2 min = glm::round(pixels.min);
    // Rounds both edges rather than the size, so that neighbouring clips meet: 0.4 to 10.6 becomes
    // 0 to 11.
    const Int2 size = Int2(glm::round(pixels.Max())) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

void QuadBatch::End()
{
    Flush();
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void QuadBatch::Flush()
{
    if (vertices.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

} // namespace Kelvo
