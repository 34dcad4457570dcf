#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Targets.h"

namespace Kelvo {

/// What every program is told about a frame: mirrors their uniform block `Frame`.
struct FrameBlock
{
    bool operator==(const FrameBlock&) const = default;

    Mat4 viewProjection;
    Mat4 screenToWorld;
    Mat4 worldToSun;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 fogColor;
    Vec4 lowColor;
    Vec4 highColor;
    float gradientHeight;
    float fogStart;
    float fogDistance;
    float fogHeight;
    Vec4 shadowTexel;
};

/// The programs that draw the world. Light, fog and most shadows are worked out for each vertex, since faces are
/// flat and a software renderer pays dearly for each pixel.
class Shaders
{
public:
    Shaders();

    /// Tells all of them about this frame.
    const FrameBlock& Prepare(const Viewpoint& view, const Atmosphere& air, const ShadowMap& shadows);

    /// Puts out the light on each corner of scenery, but its fog, as two vec4: the shade and the sun, with how
    /// much of the sun it gets in `w`.
    Gl::Program sceneryLight;
    /// Needs that light.
    Gl::Program scenery;
    /// Looks the shadow up for each pixel.
    Gl::Program sharpScenery;
    Gl::Program models;
    /// Takes the normal of each face from how its pixels' places change, and lights each pixel; the corners' normals
    /// go unused, so faces may share them. See `RenderSettings::faceNormalsPerPixel`.
    Gl::Program facetedModels;
    /// Presses models flat on their floor, and gives the factor by which losing the sun darkens it.
    Gl::Program flatShadows;
    Gl::Program ribbons;
    /// One triangle without a buffer, behind everything.
    Gl::Program sky;
    Gl::Program shadowCasters;
    /// Draws the picture of the world into the window, with its edges blurred along their length.
    Gl::Program smoothEdges;
    /// Draws a kept `Backdrop` over the frame, with its depth.
    Gl::Program backdrop;

private:
    FrameBlock block{};
    Gl::Buffer frame;
};

} // namespace Kelvo
