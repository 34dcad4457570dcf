#include "engine/render/WorldPainter.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"

namespace Kelvo {
namespace {

/// Pushes steep faces back in the shadow map, where a texel spans much depth.
constexpr float CasterSlopeBias = 1;
constexpr float CasterBias = 2;

/// A software renderer fills no pixel before a flush. Flushing now and then lets its threads fill while this one
/// works on vertices, which saves a fifth of the frame.
constexpr int TrianglesBetweenFlushes = 10'000;

/// How many frames in a row a view must have been seen again before its backdrop is kept. A frame that keeps it costs
/// about a tenth more than one that draws all, so a view that moves in every frame or two, as one that follows the
/// pointer may, keeps none.
constexpr int FramesStillBeforeKeeping = 3;

/// Enough for the trails and lines of a busy frame.
constexpr std::size_t UsualRibbonTriangles = 4096;

/// Switches one of OpenGL's capabilities on for a scope.
class Enabled
{
public:
    explicit Enabled(GLenum wanted) : capability(wanted) { glEnable(capability); }
    Enabled(const Enabled&) = delete;
    Enabled& operator=(const Enabled&) = delete;
    ~Enabled() { glDisable(capability); }

private:
    GLenum capability;
};

} // namespace

WorldPainter::WorldPainter()
{
    ribbons.Reserve(UsualRibbonTriangles);
}

void WorldPainter::SetScenery(std::span<const Scenery* const> sources)
{
    // Merging and the shadows take the most time of a restart.
    if (!scenery.Rebuild(sources, Quality::Current()))
        return;
    ++sceneryVersion;
    sceneryIsNew = true;
    shadowMapIsStale = true;
}

FrameStatistics WorldPainter::Paint(const Camera* camera, std::span<Drawable* const> drawables)
{
    statistics = {};
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    painted = camera != nullptr;
    if (painted)
    {
        const Mat4 viewProjection = camera->Projection() * camera->View();
        PaintWorld({camera->GetTransform().Position(), viewProjection, FrustumOf(viewProjection)}, drawables);
    }
    return statistics;
}

void WorldPainter::Show(bool frameOfItsOwn)
{
    frame.Begin(frameOfItsOwn, Screen::Size());
    if (!painted)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, frame.Id());
        glViewport(0, 0, Screen::Size().x, Screen::Size().y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    else if (Quality::Current().smoothEdges)
        target.DrawTo(frame, shaders.smoothEdges);
    else
        target.CopyTo(frame);
}

void WorldPainter::PaintWorld(const Viewpoint& view, std::span<Drawable* const> drawables)
{
    const Atmosphere& air = Sky::CurrentAtmosphere();
    Gather(view, air, drawables);
    shadowMapIsStale |= shadowMap.Fit(air, Quality::Current().shadowMapSize);
    const FrameBlock& told = shaders.Prepare(view, air, shadowMap);

    const Enabled depthTest(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (std::exchange(shadowMapIsStale, false))
        PaintShadowMap();
    LightScenery(air);
    const bool fromBackdrop = KeepBackdrop(view, told);

    target.Begin(Screen::Size(), Quality::Current().multisampling);
    if (fromBackdrop)
        PaintBackdrop();
    else
        PaintScenery(view);
    PaintBatches(Pass::Opaque, Quality::Current().faceNormalsPerPixel ? shaders.facetedModels : shaders.models);

    glDepthMask(GL_FALSE);
    if (!fromBackdrop)
        PaintSky();
    PaintFlatShadows();
    PaintBlended(Pass::Transparent);
    glDepthFunc(GL_ALWAYS);
    PaintBlended(Pass::OnTop);
    glDepthMask(GL_TRUE);
}

void WorldPainter::Gather(const Viewpoint& view, const Atmosphere& air, std::span<Drawable* const> drawables)
{
    list.Begin(view, air.sunRotation * Axis::Forward, Quality::Current());
    for (const Drawable* drawable : drawables)
        drawable->Draw(list);
    if (std::exchange(sceneryIsNew, false))
        list.AddBlanks();
    list.Finish();

    const std::span<const Instance> all = list.Instances();
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size_bytes()), all.data(), GL_STREAM_DRAW);
}

bool WorldPainter::KeepBackdrop(const Viewpoint& view, const FrameBlock& told)
{
    const BackdropView seen{told, Screen::Size(), sceneryVersion};
    framesStill = std::exchange(lastSeen, seen) == seen ? std::min(framesStill + 1, FramesStillBeforeKeeping) : 0;
    if (!Quality::Current().keepStillBackdrop || Quality::Current().multisampling > 1)
        return false;
    if (backdropShows == seen)
        return true;
    if (framesStill < FramesStillBeforeKeeping)
        return false;

    backdrop.Begin(Screen::Size());
    PaintScenery(view);
    glDepthMask(GL_FALSE);
    PaintSky();
    glDepthMask(GL_TRUE);
    backdropShows = seen;
    return true;
}

void WorldPainter::PaintBackdrop()
{
    glDepthFunc(GL_ALWAYS);
    backdrop.DrawOver(shaders.backdrop);
    glDepthFunc(GL_LEQUAL);
    Count(1, 1);
    // Its threads may fill it in while this one works on the models.
    glFlush();
}

void WorldPainter::PaintShadowMap()
{
    sceneryLightIsStale = true;
    shadowMap.Begin();
    const Enabled rim(GL_SCISSOR_TEST);
    const Enabled bias(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(CasterSlopeBias, CasterBias);
    shaders.shadowCasters.Use();
    scenery.Buffer().Bind();
    for (const MergedScenery::Run& run : scenery.Within({.frustum = FrustumOf(shadowMap.Matrix())}))
        if (run.kind.castsShadow)
            PaintTriangles(run.first, run.count);
}

void WorldPainter::LightScenery(const Atmosphere& air)
{
    const SceneryLighting wanted{air.sunRotation, air.sunLight, air.skyLight, air.groundLight};
    if (!std::exchange(sceneryLightIsStale, false) && wanted == sceneryLighting)
        return;
    sceneryLighting = wanted;
    if (scenery.Buffer().Size() == 0)
        return;

    // Nothing may be drawn into the shadow map while it is read.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Enabled onlyCorners(GL_RASTERIZER_DISCARD);
    shaders.sceneryLight.Use();
    scenery.Buffer().Bind();
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, scenery.Light());
    glBeginTransformFeedback(GL_POINTS);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(scenery.Buffer().VertexCount()));
    glEndTransformFeedback();
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
}

void WorldPainter::PaintScenery(const Viewpoint& view)
{
    const Enabled culling(GL_CULL_FACE);
    glFrontFace(GL_CW);
    scenery.BindLit();
    for (const MergedScenery::Run& run : scenery.Within({.frustum = view.frustum, .eye = view.eye}))
    {
        (run.kind.showsSharpShadows ? shaders.sharpScenery : shaders.scenery).Use();
        PaintTriangles(run.first, run.count);
    }
}

void WorldPainter::PaintSky()
{
    shaders.sky.Use();
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1, 1);
}

void WorldPainter::PaintFlatShadows()
{
    // The stencil lets each sample be darkened once, however many shadows fall on it.
    const Enabled stencil(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    const Enabled blending(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    PaintBatches(Pass::Shadow, shaders.flatShadows);
}

void WorldPainter::PaintBlended(Pass pass)
{
    const Enabled blending(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    PaintBatches(pass, shaders.models);

    shaders.ribbons.Use();
    ribbons.Fill(list.Ribbons(pass), GL_STREAM_DRAW);
    ribbons.Bind();
    PaintTriangles(0, ribbons.Size());
}

void WorldPainter::PaintBatches(Pass pass, const Gl::Program& program)
{
    const Enabled culling(GL_CULL_FACE);
    program.Use();
    for (const DrawList::Batch& batch : list.Batches())
    {
        if (batch.pass != pass)
            continue;
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        batch.triangles->Bind(instances, batch.firstInstance);
        PaintTriangles(0, batch.triangles->Size(), batch.count);
    }
}

void WorldPainter::PaintTriangles(std::size_t first, std::size_t count, std::size_t copies)
{
    if (count == 0)
        return;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count * 3), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * 3 * sizeof(GLuint)), static_cast<GLsizei>(copies));
    Count(count, copies);
}

void WorldPainter::Count(std::size_t count, std::size_t copies)
{
    ++statistics.drawCalls;
    const int before = std::exchange(statistics.triangles, statistics.triangles + static_cast<int>(count * copies));
    if (before / TrianglesBetweenFlushes != statistics.triangles / TrianglesBetweenFlushes)
        glFlush();
}

} // namespace Kelvo
