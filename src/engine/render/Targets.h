#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Sky.h"

namespace Kelvo {

/// Where a frame is put together: the window, or a picture of its own that goes into the window just before the frame
/// is presented. A software driver sizes the window's buffers at their first use after a swap, so a frame that is put
/// together in the window long before its swap is of the size that the window had back then.
class FrameTarget
{
public:
    /// A picture of its own is made anew when the size has changed.
    void Begin(bool ownPicture, Int2 wantedSize);
    GLuint Id() const { return own ? framebuffer : 0; }
    /// Leaves the window's framebuffer bound.
    void CopyToWindow() const;

private:
    bool own = false;
    Int2 size;
    Gl::Framebuffer framebuffer;
    Gl::Renderbuffer color;
};

/// What the world is drawn into before it reaches the window, whose own samples could not change during a run.
class WorldTarget
{
public:
    /// Binds and clears it. Its buffers are made anew when the size or the samples have changed.
    void Begin(Int2 wantedSize, int wantedSamples);
    /// Leaves the frame's framebuffer bound.
    void CopyTo(const FrameTarget& frame) const;
    /// The same through `program`, which draws one triangle over the frame and reads the picture from texture unit 0.
    /// It leaves its program, vertex array and that unit's texture bound.
    void DrawTo(const FrameTarget& frame, const Gl::Program& program) const;

private:
    void Allocate();

    Int2 size;
    int samples = 0;
    Gl::Framebuffer drawn;
    Gl::Renderbuffer color;
    Gl::Renderbuffer depthAndStencil;
    /// Samples can only be resolved into the same format, which the window's need not be.
    Gl::Framebuffer resolved;
    /// What `drawn` shows, once its samples are resolved; `drawn` draws straight into it without multisampling.
    Gl::Texture picture;
    Gl::VertexArray noVertices;
};

/// A picture of what stands still, the scenery and the sky, with its depth, from which frames start while neither the
/// view nor the light changes.
class Backdrop
{
public:
    static constexpr int PictureUnit = 1;
    static constexpr int DepthUnit = 2;

    /// Binds and clears it, to draw what it shows. Its buffers are made anew when the size has changed.
    void Begin(Int2 wantedSize);
    /// Draws it over the bound framebuffer, depth and all, through `program`, which draws one triangle over the frame
    /// and reads the picture and the depth from the texture units above. It leaves its program and vertex array
    /// bound, and texture unit 0 active.
    void DrawOver(const Gl::Program& program) const;

private:
    void Allocate();

    Int2 size;
    Gl::Framebuffer framebuffer;
    Gl::Texture picture;
    /// In the format in which the depth test sees it, so that it is written back as it was drawn.
    Gl::Texture depth;
    Gl::VertexArray noVertices;
};

/// The scenery's depth as the sun sees it.
class ShadowMap
{
public:
    /// True if it no longer holds what it held.
    bool Fit(const Atmosphere& air, int wantedSize);
    /// Binds and clears it.
    void Begin() const;

    const Gl::Texture& Texture() const { return depth; }
    /// From the world to clip space.
    const Mat4& Matrix() const { return matrix; }
    /// The longer side of a texel, in the world.
    float TexelSize() const { return texelSize; }

private:
    void Allocate();

    int size = 0;
    Mat4 matrix;
    float texelSize = 0;
    Gl::Texture depth;
    Gl::Framebuffer framebuffer;
};

} // namespace Kelvo
