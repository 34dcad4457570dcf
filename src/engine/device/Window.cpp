#include "engine/device/Window.h"

#include "base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DesktopPointer.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Stage.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace Kelvo {
namespace {

/// Past this many, a software renderer's further threads cost more in handing out and gathering its tiles than they
/// bring, and they take processors from the game's own thread.
constexpr int MostSoftwareRendererThreads = 8;

/// Before the context starts the renderer's threads. A count that the user set stays.
constexpr const char* Threads = "LP_NUM_THREADS";

void FitSoftwareRendererThreads()
{
    if (const std::optional<int> wanted = SoftwareRendererThreadsFor(Application::ProcessorCount());
        wanted && !std::getenv(Threads))
        setenv(Threads, std::to_string(*wanted).c_str(), 0);
}

/// Leaves room for the title bar and the desktop's panels.
constexpr float LargestShareOfDisplay = 0.9f;

/// Displays that do not know their size report densities that would make aiming crawl or race.
constexpr float LowestLikelyDensity = 60;
constexpr float HighestLikelyDensity = 700;

bool IsOffscreen(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy";
}

Int2 FitToDisplay(Int2 size)
{
    SDL_Rect usable;
    if (IsOffscreen(SDL_GetCurrentVideoDriver()) || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return size;
    const Vec2 room = Vec2(usable.w, usable.h) * LargestShareOfDisplay / Vec2(size);
    return Vec2(size) * std::min({room.x, room.y, 1.0f});
}

SDL_Window* Open(const EngineOptions& options)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Int2 size = options.shrinkToFitDisplay ? FitToDisplay(options.windowSize) : options.windowSize;
    return SDL_CreateWindow(options.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// From a share of the window, measured from its top left.
Vec2 ToPixels(Vec2 share)
{
    return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size());
}

void PostTouch(const SDL_TouchFingerEvent& finger, PointerAction action)
{
    Input::Current().PostTouch(finger.fingerId, action, ToPixels({finger.x, finger.y}));
}

} // namespace

Window::Video::Video()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(SDL_GetError());

    // Without a display SDL quietly settles for a window that nobody can see.
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (IsOffscreen(SDL_GetCurrentVideoDriver()) && !(wanted && *wanted))
    {
        SDL_Quit();
        throw DisplayError("there is no display");
    }
}

Window::Video::~Video()
{
    SDL_Quit();
}

std::optional<int> SoftwareRendererThreadsFor(int processors)
{
    if (processors <= MostSoftwareRendererThreads)
        return std::nullopt;
    return MostSoftwareRendererThreads;
}

int SoftwareRendererThreads(int processors)
{
    // The renderer reads the count as a number; what is not one it takes as none set.
    const char* set = std::getenv(Threads);
    char* end = nullptr;
    const long count = set ? std::strtol(set, &end, 10) : -1;
    if (set && end != set && *end == 0 && count >= 0)
        return static_cast<int>(std::min<long>(count, std::numeric_limits<int>::max()));
    return SoftwareRendererThreadsFor(processors).value_or(processors);
}

Window::Window(const EngineOptions& options)
    : takesTouches(options.mobile),
      window((FitSoftwareRendererThreads(), Open(options)), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext)
{
    if (!context)
        throw DisplayError(SDL_GetError());

    // Either device stands in for the other, and only one kind is passed on, so nothing is clicked twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, takesTouches ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, takesTouches ? "0" : "1");
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(options.repeatable ? 0 : 1);
    seesServerButtons = DesktopPointer::SeeServerEvents(window.get());
    Measure();
}

void Window::PollEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Window::AwaitEvents(float seconds)
{
    if (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(seconds * 1000)))
        Handle(event);
    PollEvents();
}

bool Window::IsOutOfSight() const
{
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        PostMouse(PointerAction::Move, event.motion.x, event.motion.y);
        if (leftButton != LeftButton::Agreed)
            RetakeLeftButton();
        return;
    case SDL_SYSWMEVENT:
        return FollowServerButton(DesktopPointer::LeftButtonChange(*event.syswm.msg));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return;
        // Its press was taken for the stale one.
        if (!event.button.state && leftButton == LeftButton::Stale)
            PostMouse(PointerAction::Press, event.button.x, event.button.y);
        leftButton = LeftButton::Agreed;
        return PostMouse(event.button.state ? PointerAction::Press : PointerAction::Release, event.button.x,
                         event.button.y);
    case SDL_FINGERDOWN:
        if (takesTouches)
            PostTouch(event.tfinger, PointerAction::Press);
        return;
    case SDL_FINGERMOTION:
        return PostTouch(event.tfinger, PointerAction::Move);
    case SDL_FINGERUP:
        return PostTouch(event.tfinger, PointerAction::Release);
    case SDL_KEYDOWN:
        if (const SDL_Keycode key = event.key.keysym.sym; !event.key.repeat && key >= SDLK_a && key <= SDLK_z)
            Input::Current().PostKey(static_cast<Key>(key - SDLK_a));
        return;
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event);
    case SDL_QUIT:
        return Application::Quit();
    default:
        return;
    }
}

void Window::HandleWindowEvent(int kind)
{
    switch (kind)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return Measure();
    case SDL_WINDOWEVENT_EXPOSED:
        exposed = true;
        return;
    case SDL_WINDOWEVENT_SHOWN:
        return DoubtLeftButton();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        DoubtLeftButton();
        return Stage::Current().AnnounceFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::Current().CancelPointers();
        return Stage::Current().AnnounceFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        DoubtLeftButton();
        if (const bool minimized = kind == SDL_WINDOWEVENT_MINIMIZED; std::exchange(paused, minimized) != minimized)
            Stage::Current().AnnouncePause(paused);
        return;
    default:
        return;
    }
}

void Window::PostMouse(PointerAction action, int x, int y) const
{
    if (!takesTouches)
        Input::Current().PostMouse(action, ToPixels((Vec2(x, y) + 0.5f) / sizeInPoints));
}

/// A window that is unmapped loses the button's grab, so the release of a press from before may have gone elsewhere.
/// SDL then holds the button down and drops the next press, since it takes a press only from a button that it holds
/// to be up. The server's own events come just before those that SDL makes of them, so following SDL's rule on them
/// tells which press it drops, and that one is passed on here. SDL's release then ends it as usual.
void Window::FollowServerButton(DesktopPointer::ButtonChange change)
{
    if (change.left > 0 && std::exchange(sdlHoldsLeftButton, true))
        PostMouse(PointerAction::Press, change.place.x, change.place.y);
    else if (change.left < 0)
        sdlHoldsLeftButton = false;
}

/// Where the server's events are not seen, the button's real state is taken again once the mouse moves.
void Window::DoubtLeftButton()
{
    if (!seesServerButtons && leftButton == LeftButton::Agreed &&
        (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0)
        leftButton = LeftButton::Doubted;
}

/// SDL learns the button's real state again when the mouse moves, but keeps what it thinks for itself. That state is
/// of now, which may be later than the event that asked for it.
void Window::RetakeLeftButton()
{
    if ((SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0)
    {
        leftButton = LeftButton::Stale;
        return;
    }
    leftButton = LeftButton::Agreed;
    Int2 now;
    SDL_GetMouseState(&now.x, &now.y);
    PostMouse(PointerAction::Press, now.x, now.y);
}

void Window::Measure()
{
    Int2 points;
    Int2 pixels;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    sizeInPoints = glm::max(points, 1);
    Screen::Current().Resize(pixels);

    float density = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, &density, nullptr) == 0;
    Screen::Current().SetDotsPerInch(
        known && density >= LowestLikelyDensity && density <= HighestLikelyDensity ? density : 0);
}

void Window::SavePicture(const std::filesystem::path& file) const
{
    const Int2 size = Screen::Size();
    const int pitch = size.x * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(pitch) * y; };
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));

    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface drawn(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const Surface opaque(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0)
        throw Zorva::IoError("Cannot write " + file.string() + ": " + SDL_GetError());
}

void Window::Present()
{
    SDL_GL_SwapWindow(window.get());
}

} // namespace Kelvo
