#pragma once

#include "base/Errors.h"
#include "engine/EngineOptions.h"

#include <memory>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace Kelvo {

enum class PointerAction;
namespace DesktopPointer {
struct ButtonChange;
}

/// There is no display, or it cannot give an OpenGL ES 3 context.
class DisplayError : public Zorva::Error
{
public:
    using Error::Error;
};

/// How many threads a software renderer is to draw with on this many processors, where that is fewer than it would
/// start of its own, one for each.
std::optional<int> SoftwareRendererThreadsFor(int processors);

/// How many threads a software renderer draws with on this many processors: the count that the user set, else the one
/// that a window sets.
int SoftwareRendererThreads(int processors);

/// A resizable window whose OpenGL ES 3 context is current for as long as it lives.
class Window
{
public:
    explicit Window(const EngineOptions& options);

    /// Hands what has happened to `Input`, `Screen`, `Application` and the behaviours.
    void PollEvents();
    /// The same, but first waits up to `seconds` for something to happen.
    void AwaitEvents(float seconds);

    /// Minimised or hidden, so that nobody sees what is drawn.
    bool IsOutOfSight() const;
    /// Whether some of the window has lost its picture since the last call, as when it is shown again.
    bool TakeExposure() { return std::exchange(exposed, false); }

    /// Writes what has been drawn since the last `Present` as a PNG.
    void SavePicture(const std::filesystem::path& file) const;
    void Present();

private:
    struct Video
    {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void PostMouse(PointerAction action, int x, int y) const;
    void FollowServerButton(DesktopPointer::ButtonChange change);
    void DoubtLeftButton();
    void RetakeLeftButton();
    void Measure();

    bool takesTouches;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    /// Events come in the window's points, which are larger than pixels on a dense screen.
    Vec2 sizeInPoints{1};
    bool paused = false;
    bool exposed = false;
    bool seesServerButtons = false;
    bool sdlHoldsLeftButton = false;
    /// SDL may still hold down the left button from before the window was out of sight. Once the button is known to
    /// be up, SDL takes its next press for the one that it holds and passes on only the release.
    enum class LeftButton
    {
        Agreed,
        Doubted,
        Stale
    } leftButton = LeftButton::Agreed;
};

} // namespace Kelvo
