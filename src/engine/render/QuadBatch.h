#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Gl.h"

#include <vector>

namespace Kelvo {

/// Collects flat quadrilaterals and draws them over the window, with one call for each run that shares a texture and
/// a clip. The shader rounds and cuts them, so their edges are smooth without multisampling.
class QuadBatch
{
public:
    struct Vertex
    {
        Vec2 pixel;
        Vec2 textureCoordinate;
        /// Already multiplied by its opacity.
        Vec4 color;
        /// Only what lies in a rounded box shows: the offset from its middle, then half its size.
        Vec4 box{0, 0, 1, 1};
        /// The box's corner radius, and one over the width of its edge.
        Vec2 rounding{0, 1};
        /// How many pixels inside each of two lines it is; then 1 if inside either is enough, or 0 if it takes both.
        Vec3 cut{1, 1, 0};
    };

    QuadBatch();

    /// Sets every piece of OpenGL state that it relies on.
    void Begin(Int2 screenSize);
    /// The corners go round the edge.
    void Add(GLuint texture, const std::array<Vertex, 4>& corners);
    void SetClip(const Rect& pixels);
    /// Draws what is left, and switches blending and clipping off again.
    void End();

private:
    void Flush();

    Gl::Program program;
    Gl::VertexArray layout;
    Gl::Buffer buffer;
    std::vector<Vertex> vertices;
    GLuint texture = 0;
};

} // namespace Kelvo
