#pragma once

#include "engine/EnginePart.h"

#include <memory>
#include <vector>

namespace Kelvo {

class Drawable;
class Registry;
class Scenery;
class WorldPainter;

/// What the world took to draw, shadows included.
struct FrameStatistics
{
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the world as the main camera sees it. It exists only in a run with a window.
class Renderer : public EnginePart<Renderer>
{
public:
    static void RegisterClasses(Registry& registry);

    Renderer();
    ~Renderer();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Add(const Scenery& source);
    void Remove(const Scenery& source);

    /// Draws the world into a picture of its own, which `Show` puts in the frame, with black if there is no camera.
    /// In between, the window's last frame may be presented: until then the device may still be filling it in.
    void Draw();
    /// Starts a frame in the window, or in a picture of its own that `PutFrameInWindow` copies there. Leaves the
    /// frame's framebuffer bound, and depth test, culling and blending off.
    void Show(bool frameOfItsOwn);
    /// Leaves the window's framebuffer bound.
    void PutFrameInWindow() const;
    /// Hands all that has been drawn to the device at once. A software renderer fills in nothing before a flush, so a
    /// frame that waits for its present would otherwise lie untouched while the next one is worked out.
    void Flush() const;
    /// The framebuffer of the frame that `Show` has started.
    static unsigned FrameBuffer();

    static const FrameStatistics& LastFrame() { return Current().lastFrame; }

private:
    std::vector<Drawable*> drawables;
    std::vector<const Scenery*> scenery;
    bool sceneryChanged = false;
    std::unique_ptr<WorldPainter> painter;
    FrameStatistics lastFrame;
};

} // namespace Kelvo
