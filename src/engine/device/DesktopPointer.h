#pragma once

#include "engine/math/Math.h"

struct SDL_SysWMmsg;
struct SDL_Window;

/// What SDL does not pass on of the left mouse button: the presses and releases as the window system sends them.
/// Only a window on an X server has them; elsewhere there are none.
namespace Kelvo::DesktopPointer {

/// Asks SDL for the window system's own events, and returns whether it has them for this window.
bool SeeServerEvents(SDL_Window* window);

struct ButtonChange
{
    /// 1 for a press, -1 for a release, 0 for any other event.
    int left = 0;
    /// In the window's points, from its top left.
    Int2 place;
};

ButtonChange LeftButtonChange(const SDL_SysWMmsg& message);

} // namespace Kelvo::DesktopPointer
