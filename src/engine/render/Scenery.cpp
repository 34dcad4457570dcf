/*
 * Keeps scenery on the renderer's list while it runs, if there is a renderer.
 */
#include "engine/render/Scenery.h"

#include "engine/render/Renderer.h"

namespace Kelvo {

void Scenery::OnEnable()
{
    if (Renderer::Exists())
        Renderer::Current().Add(*this);
}

void Scenery::OnDisable()
{
    if (Renderer::Exists())
        Renderer::Current().Remove(*this);
}

} // namespace Kelvo
