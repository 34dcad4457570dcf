#pragma once

#include "engine/render/MergedScenery.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"

namespace Kelvo {

class Camera;

/// The passes of a frame, and all that they keep on the graphics device.
///
/// Scenery casts its shadows through a map that is drawn once. What moves is drawn a second time, pressed flat on
/// the ground: that costs a fraction of a map for every frame, and is sharp at any distance.
class WorldPainter
{
public:
    WorldPainter();

    void SetScenery(std::span<const Scenery* const> sources);
    /// Into a picture of its own, which `Show` puts in the frame.
    FrameStatistics Paint(const Camera* camera, std::span<Drawable* const> drawables);
    /// Black without a camera.
    void Show(bool frameOfItsOwn);
    const FrameTarget& Frame() const { return frame; }

private:
    void PaintWorld(const Viewpoint& view, std::span<Drawable* const> drawables);
    void Gather(const Viewpoint& view, const Atmosphere& air, std::span<Drawable* const> drawables);

    /// Whether this frame starts from the kept backdrop, which it draws first if it showed something else. See
    /// `RenderSettings::keepStillBackdrop`.
    bool KeepBackdrop(const Viewpoint& view, const FrameBlock& told);
    void PaintBackdrop();
    void PaintShadowMap();
    void LightScenery(const Atmosphere& air);
    void PaintScenery(const Viewpoint& view);
    void PaintSky();
    void PaintFlatShadows();
    void PaintBlended(Pass pass);
    void PaintBatches(Pass pass, const Gl::Program& program);
    /// Triangles of the bound vertex array's `TriangleBuffer`.
    void PaintTriangles(std::size_t first, std::size_t count, std::size_t copies = 1);
    /// Notes a draw call, and flushes now and then.
    void Count(std::size_t count, std::size_t copies);

    Shaders shaders;
    WorldTarget target;
    FrameTarget frame;
    ShadowMap shadowMap;
    bool shadowMapIsStale = true;
    MergedScenery scenery;
    /// What the light on scenery was worked out for.
    struct SceneryLighting
    {
        bool operator==(const SceneryLighting&) const = default;

        Quat sunRotation;
        Color sunLight, skyLight, groundLight;
    } sceneryLighting;
    bool sceneryLightIsStale = true;
    /// A level has just been loaded, so a slow frame goes unnoticed.
    bool sceneryIsNew = false;
    /// Counts the changes to the scenery. Those to its light and shadows come from what the programs are told.
    std::uint64_t sceneryVersion = 0;

    /// All that a picture of the scenery and the sky depends on.
    struct BackdropView
    {
        bool operator==(const BackdropView&) const = default;

        FrameBlock told;
        Int2 size;
        std::uint64_t sceneryVersion = 0;
    };
    Backdrop backdrop;
    std::optional<BackdropView> backdropShows;
    /// What the last frame saw, and in how many frames before it, up to as many as keeping a backdrop needs, that was
    /// seen too.
    std::optional<BackdropView> lastSeen;
    int framesStill = 0;
    DrawList list;
    Gl::Buffer instances;
    TriangleBuffer ribbons;
    Gl::VertexArray noVertices;
    FrameStatistics statistics;
    bool painted = false;
};

} // namespace Kelvo
