/*
 * Keeps lists of what is to be drawn and passes them to a `WorldPainter`, which does the drawing.
 * Drawables go to it in every `Draw`, but scenery only after its list has changed, because merging
 * it is slow.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Cord.h"
#include "engine/render/Line.h"
#include "engine/render/Model.h"
#include "engine/render/Particles.h"
#include "engine/render/Quality.h"
#include "engine/render/Trail.h"
#include "engine/render/WorldPainter.h"

namespace Kelvo {

void Renderer::RegisterClasses(Registry& registry)
{
    registry.Classes<Sky, ShadowFloor, Model, StaticModel, Line, Cord, Trail, Particles>();
}

Renderer::Renderer() : painter(std::make_unique<WorldPainter>())
{
    // The driver returns null on an error, and a string must not be made from that.
    if (const GLubyte* name = glGetString(GL_RENDERER))
        QualityLevels::Current().deviceName = reinterpret_cast<const char*>(name);
}

// Defined here because destroying the `unique_ptr` needs the whole `WorldPainter`, which the
// header only declares.
Renderer::~Renderer() = default;

void Renderer::Add(Drawable& drawable)
{
    drawable.placeInRenderer = drawables.size();
    drawables.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable)
{
    // Fills the gap with the last drawable, which avoids a search but changes the order: taking B
    // from A, B, C leaves A, C. The drawable must be in the list, as its stored place is trusted.
    drawables.back()->placeInRenderer = drawable.placeInRenderer;
    Zorva::At(drawables, drawable.placeInRenderer) = drawables.back();
    drawables.pop_back();
}

void Renderer::Add(const Scenery& source)
{
    scenery.push_back(&source);
    sceneryChanged = true;
}

void Renderer::Remove(const Scenery& source)
{
    std::erase(scenery, &source);
    sceneryChanged = true;
}

void Renderer::Draw()
{
    if (sceneryChanged)
    {
        painter->SetScenery(scenery);
        // Only now: scenery that failed to build is tried again in the next frame.
        sceneryChanged = false;
    }
    lastFrame = painter->Paint(Camera::FindMain(), drawables);
}

void Renderer::Show(bool frameOfItsOwn)
{
    painter->Show(frameOfItsOwn);
}

void Renderer::PutFrameInWindow() const
{
    painter->Frame().CopyToWindow();
}

void Renderer::Flush() const
{
    glFlush();
}

unsigned Renderer::FrameBuffer()
{
    return Current().painter->Frame().Id();
}

} // namespace Kelvo
